#pragma once
// StretchScratch: the working buffers of CDIB::StretchCopyTo (the source column of every
// destination column, the gather plan of the valid ones and one scaled row), kept by a caller
// that stretches often so that they are allocated once. The stage keeps one for its scaled
// sprites. Nothing in it carries over from one call to the next except the memory.

#include <memory>

namespace kinemo {

class StretchScratch {
  public:
    StretchScratch();
    ~StretchScratch();
    StretchScratch(const StretchScratch&) = delete;
    StretchScratch& operator=(const StretchScratch&) = delete;

    struct Buffers;  // laid out where StretchCopyTo is
    Buffers& Get() { return *m_buffers; }

  private:
    std::unique_ptr<Buffers> m_buffers;
};

}  // namespace kinemo
