#pragma once
// The pictures' user interface on Qt: QFileDialog for empty file names and QMessageBox for the
// save failures. The module has no "DIB" resources.

#include <QString>

#include "kinemo_core/PictureUi.h"

namespace kinemo::widget {

class CQtPictureUi final : public PictureUi {
  public:
    std::optional<std::string> ChooseFileToOpen(const std::string& filter) override;
    std::optional<std::string> ChooseFileToSave(const std::string& filter) override;
    void ShowMessage(const std::string& text) override;
    std::span<std::uint8_t> FindDibResource(int number) override;
};

// "Image files (*.DIB, *.BMP)|*.DIB;*.BMP|All files (*.*)|*.*||" in Qt's form:
// "Image files (*.DIB *.BMP);;All files (*)".
QString QtFileFilter(const std::string& filter);

// Installs the Qt picture UI for the process once.
void InstallQtPictureUi();

// The modal message box of the control, with an OK button.
void ShowControlMessage(const QString& text);

}  // namespace kinemo::widget
