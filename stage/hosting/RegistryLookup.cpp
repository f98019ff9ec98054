// Reading the per-user registry file (its layout is drawn in the contract header).
#include <cstdlib>
#include <fstream>

#include "kinemo/kinemo.h"

namespace kinemo {

std::string RegistryFilePath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::string(data) + "/kinemo/registry.ini";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/kinemo/registry.ini";
    return {};
}

// Scans the file anew on each call, so changes to it are seen at once. A file that cannot be
// opened yields no lines and thus an empty result.
std::string ReadRegistryValue(const std::string& key, const std::string& name) {
    const std::string path = RegistryFilePath();
    if (path.empty()) return {};
    std::ifstream in(path);
    std::string line;
    bool inKey = false;
    while (std::getline(in, line)) {
        // Without this, a file with CRLF line ends would match no section header.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            // Any other header ends the section. The comparison is exact, including case.
            inKey = line == "[" + key + "]";
        } else if (inKey && line.compare(0, name.size() + 1, name + "=") == 0) {
            // The first match wins. For "@", the line "@=/opt/x" loses two characters and gives
            // "/opt/x".
            return line.substr(name.size() + 1);
        }
    }
    return {};
}

std::string FindInprocServer(const GUID& clsid) {
    return ReadRegistryValue("CLSID\\" + GuidToString(clsid) + "\\InprocServer32");
}

bool ClassIdFromProgId(const std::string& progId, GUID* clsid) {
    // An unregistered ProgID reads as an empty text, which GuidFromString refuses.
    return GuidFromString(ReadRegistryValue(progId + "\\CLSID"), clsid);
}

}  // namespace kinemo
