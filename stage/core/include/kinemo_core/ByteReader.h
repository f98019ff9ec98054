#pragma once
// A read cursor over bytes held in memory: the "open file" the picture readers read from.
// Reads never go past the end; a short read returns how many bytes were there.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kinemo {

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    // Copies up to count bytes to out and advances; returns the number copied.
    std::size_t Read(void* out, std::size_t count);
    // Reads one byte; false at the end.
    bool ReadByte(std::uint8_t& out);
    // Advances by up to count bytes; false when fewer than count were left.
    bool Skip(std::size_t count);
    // Moves to an absolute position; false (position unchanged) when it lies past the end.
    bool Seek(std::size_t position);

    std::size_t Position() const { return m_position; }
    std::size_t Size() const { return m_bytes.size(); }
    std::size_t Remaining() const { return m_bytes.size() - m_position; }
    // The unread bytes, for readers that scan ahead without copying.
    std::span<const std::uint8_t> Rest() const { return m_bytes.subspan(m_position); }

  private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

}  // namespace kinemo
