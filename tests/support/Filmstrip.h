#pragma once
// A filmstrip for review: frames of the stage, shrunk and laid out in rows of a contact sheet
// with a caption under each (the tick number, or a text of the caller's), written as one PNG.
// Given a folder, every frame is also written there whole, as frame-0000.png and on.

#include <QImage>
#include <QString>
#include <vector>

namespace lexova::programtest {

class Filmstrip {
  public:
    explicit Filmstrip(QString frameFolder = {});

    void add(const QImage& frame, int tick);
    void add(const QImage& frame, const QString& caption);
    // Writes the sheet; false when there is nothing to write or the file cannot be written.
    bool save(const QString& file) const;
    size_t size() const { return frames_.size(); }

  private:
    struct Frame {
        QImage image;
        QString caption;
    };
    QString frameFolder_;
    std::vector<Frame> frames_;
};

}  // namespace lexova::programtest
