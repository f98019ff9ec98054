#pragma once
// The per-user registry file as keys (sections) holding named values. Keys keep the order in
// which they were read or added; rewriting goes through a temporary file and a rename, so a
// reader never sees half a file.

#include <string>
#include <utility>
#include <vector>

namespace kinemo::registration {

class CRegistryFile {
  public:
    explicit CRegistryFile(std::string path) : m_path(std::move(path)) {}

    // False for the empty path: there is no registry file to read or write.
    bool Writable() const { return !m_path.empty(); }
    // Reads the file; a missing file is an empty registry. False when it exists but cannot be read.
    bool Load();
    // Writes the whole registry; false when the folder or the file cannot be written.
    bool Save() const;

    void SetValue(const std::string& key, const std::string& name, const std::string& value);
    void AddKey(const std::string& key);
    // Removes key and every key below it.
    void RemoveTree(const std::string& key);
    std::string Value(const std::string& key, const std::string& name = "@") const;
    bool HasKey(const std::string& key) const;

  private:
    struct Key {
        std::string name;
        std::vector<std::pair<std::string, std::string>> values;
    };
    Key& FindOrAdd(const std::string& key);

    std::string m_path;
    std::vector<Key> m_keys;
};

}  // namespace kinemo::registration
