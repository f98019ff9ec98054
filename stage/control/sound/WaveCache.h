#pragma once
// Decoded wave sounds, kept under their file's identity (path, size, modification time) so that
// a sound played again (footsteps, a squeak at every turn of the winch) is not read and decoded
// again. A file that changed since it was decoded is read anew. The sounds used least recently
// leave first once the decoded samples pass a few megabytes.

#include <string>

struct Mix_Chunk;

namespace kinemo::sound {

// The file's sound, decoded for the open audio device, or nullptr when it cannot be read or
// decoded. The cache owns the chunk; it stays valid until the next call or ForgetWaves. Call only
// while no channel plays a chunk from the cache.
Mix_Chunk* CachedWave(const std::string& path);

// Frees every cached sound; call while the audio device is still open and nothing plays.
void ForgetWaves();

}  // namespace kinemo::sound
