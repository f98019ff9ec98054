/*
 * Computes one game's class figures from files held in memory: they are indexed by path, and the
 * class reader fetches what it needs through a lookup function instead of a disk.
 */
#include "play/PageClass.h"

#include <map>
#include <string>

#include "ClassReader.h"
#include "bind/JsValues.h"
#include "play/PlayerFiles.h"

namespace lexova::web {

figures::ClassGames pageClass(GameKind kind, const emscripten::val& files) {
    std::map<std::string, std::string> bytes;
    for (const StoredFile& file : emscripten::vecFromJSArray<StoredFile>(files))
        bytes[file.path] = bytesOf(file.bytes).value_or(std::string());
    const auto file = [&bytes](const std::string& path) {
        const auto found = bytes.find(path);
        if (found == bytes.end()) return figures::SourceFile{};
        return figures::SourceFile{figures::SourceFile::State::Read, found->second, {}};
    };
    return figures::readClass(figures::describe(kind), file, "");
}

}  // namespace lexova::web
