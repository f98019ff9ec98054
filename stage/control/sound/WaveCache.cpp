#include "sound/WaveCache.h"

#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <system_error>

#include "sound/AudioDevice.h"

namespace kinemo::sound {

namespace {

constexpr std::size_t kMaxCachedBytes = 4u << 20;

struct FileIdentity {
    std::string path;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};

    bool operator==(const FileIdentity&) const = default;
};

struct CachedChunk {
    FileIdentity file;
    Mix_Chunk* chunk = nullptr;  // owned
};

std::list<CachedChunk> g_chunks;  // most recently used first

bool Identify(const std::string& path, FileIdentity& identity) {
    std::error_code error;
    identity.path = path;
    identity.size = std::filesystem::file_size(path, error);
    if (error) return false;
    identity.modified = std::filesystem::last_write_time(path, error);
    return !error;
}

// The file's sound, or nullptr when it cannot be read or decoded. The file is closed here in
// every case (the mixer does not close it on every failure).
Mix_Chunk* LoadWave(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    return chunk;
}

void Drop(std::list<CachedChunk>::iterator entry) {
    Mix_FreeChunk(entry->chunk);
    g_chunks.erase(entry);
}

// Keeps the newest sound and as many of the others as fit.
void TrimToSize() {
    std::size_t bytes = 0;
    for (auto entry = g_chunks.begin(); entry != g_chunks.end();) {
        bytes += entry->chunk->alen;
        if (entry != g_chunks.begin() && bytes > kMaxCachedBytes)
            Drop(entry++);
        else
            ++entry;
    }
}

}  // namespace

Mix_Chunk* CachedWave(const std::string& path) {
    FileIdentity identity;
    if (!Identify(path, identity)) return nullptr;
    for (auto entry = g_chunks.begin(); entry != g_chunks.end(); ++entry) {
        if (entry->file.path != path) continue;
        if (entry->file == identity) {
            g_chunks.splice(g_chunks.begin(), g_chunks, entry);
            return entry->chunk;
        }
        Drop(entry);
        break;
    }
    Trace("sound read " + path);
    Mix_Chunk* chunk = LoadWave(path);
    if (!chunk) return nullptr;
    g_chunks.push_front({identity, chunk});
    TrimToSize();
    return chunk;
}

void ForgetWaves() {
    while (!g_chunks.empty()) Drop(g_chunks.begin());
}

}  // namespace kinemo::sound
