/*
 * Sequential reads over a byte buffer through one shared position; a request beyond the end is
 * shortened or refused.
 */
#include "kinemo_core/ByteReader.h"

#include <algorithm>
#include <cstring>

namespace kinemo {

std::size_t ByteReader::Read(void* out, std::size_t count) {
    const std::size_t n = std::min(count, Remaining());
    if (n > 0) {
        std::memcpy(out, m_bytes.data() + m_position, n);
    }
    m_position += n;
    return n;
}

bool ByteReader::ReadByte(std::uint8_t& out) {
    if (m_position >= m_bytes.size()) {
        return false;
    }
    out = m_bytes[m_position++];
    return true;
}

// A skip that is too long still moves to the end: with 3 bytes left, Skip(5) advances 3 and
// returns false.
bool ByteReader::Skip(std::size_t count) {
    const std::size_t n = std::min(count, Remaining());
    m_position += n;
    return n == count;
}

bool ByteReader::Seek(std::size_t position) {
    if (position > m_bytes.size()) {
        return false;
    }
    m_position = position;
    return true;
}

}  // namespace kinemo
