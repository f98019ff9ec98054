#pragma once
// What a picture needs from the user interface of its host: the open and save dialogs for an
// empty file name, the message boxes of SaveFile and the module's "DIB" resources. Pictures
// reach it through one process-wide pointer (every picture lives on the one UI thread); with
// none installed the dialogs count as cancelled, messages are dropped and no resource exists.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kinemo {

class PictureUi {
  public:
    virtual ~PictureUi() = default;

    // Shows the open-file dialog (read-only box hidden, file must exist) with the given filter
    // ("Description|patterns|...||"); the chosen path, or nothing on Cancel.
    virtual std::optional<std::string> ChooseFileToOpen(const std::string& filter) = 0;
    // Shows the save-file dialog (read-only box hidden, overwrite prompt); nothing on Cancel.
    virtual std::optional<std::string> ChooseFileToSave(const std::string& filter) = 0;
    // A modal message box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // The writable bytes of a complete BMP file image stored as resource `number` of type
    // "DIB"; empty when there is none. The memory must outlive every picture attached to it.
    virtual std::span<std::uint8_t> FindDibResource(int number) = 0;
};

// Installs the process-wide picture UI (nullptr removes it); returns the previous one.
PictureUi* SetPictureUi(PictureUi* ui);
PictureUi* CurrentPictureUi();

}  // namespace kinemo
