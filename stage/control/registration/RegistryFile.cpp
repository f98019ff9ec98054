/*
 * Keeps keys and their named values in memory and converts them to and from text made of "[key]"
 * lines, each followed by name=value lines. Load replaces what is in memory, the editing methods
 * change memory only, and Save writes everything out, so an edit reaches the file only through a
 * later Save. Keys and names are compared exactly, case included, by a search from the front.
 */
#include "registration/RegistryFile.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace kinemo::registration {

// The old contents go first, so after a false return the object holds nothing or only part of the
// file.
bool CRegistryFile::Load() {
    m_keys.clear();
    std::error_code ec;
    // A missing file leaves ec clear and gives true; a lookup that fails, as in a folder without
    // access, sets ec and gives false.
    if (!std::filesystem::exists(m_path, ec)) return !ec;
    std::ifstream in(m_path, std::ios::binary);
    if (!in) return false;
    std::string line;
    Key* current = nullptr;
    while (std::getline(in, line)) {
        // Save ends lines with "\r\n" and getline strips only the "\n".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // A section that appears twice is merged into its first occurrence. Adding a key may
            // move the vector's elements, but current is replaced in the same step, so it does not
            // dangle.
            current = &FindOrAdd(line.substr(1, line.size() - 2));
        } else if (current) {
            // Split at the first '=': "a=b=c" gives the name "a" and the value "b=c". Lines
            // without '=' or ahead of the first section are dropped, so the next Save loses them.
            const auto equals = line.find('=');
            if (equals != std::string::npos)
                current->values.emplace_back(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    // Reaching the end of the file sets eof and fail; only bad means a read error.
    return !in.bad();
}

bool CRegistryFile::Save() const {
    namespace fs = std::filesystem;
    if (!Writable()) return false;
    std::error_code ec;
    const fs::path target(m_path);
    fs::create_directories(target.parent_path(), ec);
    if (ec) return false;
    // A name of our own per process: two processes registering at once each rename a whole file.
    const fs::path temporary =
        target.parent_path() / (target.filename().string() + ".tmp" + std::to_string(getpid()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        for (const Key& key : m_keys) {
            out << '[' << key.name << "]\r\n";
            for (const auto& [name, value] : key.values) out << name << '=' << value << "\r\n";
        }
        // Flushed before the check, so that a full disk shows up while the old file is still in
        // place.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            return false;
        }
    }
    // Both names are in one folder, so the rename stays within one file system and replaces the
    // target in one step.
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

// The reference holds only until a key is next added or removed.
CRegistryFile::Key& CRegistryFile::FindOrAdd(const std::string& key) {
    auto it =
        std::find_if(m_keys.begin(), m_keys.end(), [&](const Key& k) { return k.name == key; });
    if (it != m_keys.end()) return *it;
    m_keys.push_back(Key{key, {}});
    return m_keys.back();
}

void CRegistryFile::AddKey(const std::string& key) { FindOrAdd(key); }

void CRegistryFile::SetValue(const std::string& key, const std::string& name,
                             const std::string& value) {
    Key& k = FindOrAdd(key);
    for (auto& [existing, old] : k.values) {
        if (existing == name) {
            old = value;
            return;
        }
    }
    k.values.emplace_back(name, value);
}

void CRegistryFile::RemoveTree(const std::string& key) {
    // The trailing backslash keeps siblings apart: removing "A\B" takes "A\B\C" but leaves "A\BC".
    const std::string below = key + "\\";
    std::erase_if(m_keys, [&](const Key& k) {
        return k.name == key || k.name.compare(0, below.size(), below) == 0;
    });
}

std::string CRegistryFile::Value(const std::string& key, const std::string& name) const {
    for (const Key& k : m_keys) {
        if (k.name != key) continue;
        for (const auto& [existing, value] : k.values)
            if (existing == name) return value;
    }
    // A missing key, a missing name and a stored empty value all read as empty; HasKey tells
    // whether the key exists.
    return {};
}

bool CRegistryFile::HasKey(const std::string& key) const {
    return std::any_of(m_keys.begin(), m_keys.end(), [&](const Key& k) { return k.name == key; });
}

}  // namespace kinemo::registration
