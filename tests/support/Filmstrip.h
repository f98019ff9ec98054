#pragma once
// A filmstrip for review: frames of the stage, shrunk and laid out in rows of a contact sheet
// with the tick number under each, written as one PNG.

#include <QImage>
#include <QString>
#include <vector>

namespace lexova::programtest {

class Filmstrip {
  public:
    void add(const QImage& frame, int tick);
    // Writes the sheet; false when there is nothing to write or the file cannot be written.
    bool save(const QString& file) const;
    size_t size() const { return frames_.size(); }

  private:
    struct Frame {
        QImage image;
        int tick;
    };
    std::vector<Frame> frames_;
};

}  // namespace lexova::programtest
