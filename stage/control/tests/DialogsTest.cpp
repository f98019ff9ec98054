// The about box and the property page: texts, layout items, limits, and values applied to the
// control by property name.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <map>

#include "support/Harness.h"

namespace kinemo::test {
namespace {

// Labels without text, such as those that only show a picture, are left out, so callers can
// compare the result with the expected wording alone.
QStringList LabelTexts(QWidget* w) {
    QStringList texts;
    for (QLabel* label : w->findChildren<QLabel*>())
        if (!label->text().isEmpty()) texts << label->text();
    return texts;
}

// The dialog is examined from inside the callback, which also clicks OK. What it sees is copied to
// locals and compared after Invoke has returned.
TEST(AboutBox, ShowsTheNameAndVersionUntilOk) {
    ControlHarness h;
    QString title;
    QStringList texts;
    bool hasIcon = false;
    ModalAnswer answer([&](QWidget* dialog) {
        title = dialog->windowTitle();
        texts = LabelTexts(dialog);
        auto* icon = dialog->findChild<QLabel*>(QStringLiteral("icon"));
        hasIcon = icon && !icon->pixmap().isNull();
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okButton"));
        // A failed ASSERT here leaves only the lambda, not the test.
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        EXPECT_TRUE(ok->isDefault());
        ok->click();
    });
    // Starts as a non-empty value, so the Empty check below shows that Invoke really reset the
    // result.
    Variant result = S(1);
    ASSERT_EQ(h.Invoke(DISPID_ABOUTBOX, DISPATCH_METHOD, {}, &result), S_OK);
    EXPECT_EQ(result.vt, VarType::Empty);
    EXPECT_EQ(title, QStringLiteral("About Kinemo Control"));
    // Comparing the whole list also proves that the box has no further label with text.
    EXPECT_EQ(texts, QStringList{QStringLiteral("Kinemo Control, Version 1.5")});
    EXPECT_TRUE(hasIcon);
}

// Opens a property page on one control and finds its fields by object name. The tests type into
// those fields, apply, and read the control back through h.
class PropertyPage : public testing::Test {
  protected:
    void SetUp() override {
        IKinemoDispatch* objects[] = {h.control};
        ASSERT_EQ(LoadedModule().pageFactory->CreatePropertyFrame(&h.parent, objects, 1, &page),
                  S_OK);
        frame = page->Widget();
        fps = frame->findChild<QLineEdit*>(QStringLiteral("edit203"));
        width = frame->findChild<QLineEdit*>(QStringLiteral("widthEdit"));
        height = frame->findChild<QLineEdit*>(QStringLiteral("heightEdit"));
        autoSize = frame->findChild<QCheckBox*>(QStringLiteral("check207"));
        // A renamed or missing field stops the test here instead of crashing on a null pointer
        // later.
        ASSERT_TRUE(fps && width && height && autoSize);
    }
    // The page is released while h, and with it the control and the parent widget, still exists;
    // members are destroyed only after TearDown.
    void TearDown() override { page->Release(); }

    // Types text into an edit as a user would (marks the field as changed).
    static void Type(QLineEdit* edit, const QString& text) {
        // insert replaces the selected text and counts as an edit. setText would clear the
        // modified mark instead.
        edit->selectAll();
        edit->insert(text);
    }

    // Applies, answering a refusal; returns its text (empty when the page accepted).
    QString ApplyAnswering() {
        QString refusal;
        ModalAnswer answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            refusal = box->text();
            box->accept();
        });
        const HRESULT applied = page->Apply();
        // Ties the return code to what the user saw: S_FALSE exactly when a message was answered,
        // S_OK when none appeared. Each test that calls this helper checks that as well.
        EXPECT_EQ(applied, answer.Answered() ? S_FALSE : S_OK);
        return refusal;
    }

    ControlHarness h;
    IKinemoPropertyPage* page = nullptr;
    QWidget* frame = nullptr;
    QLineEdit *fps = nullptr, *width = nullptr, *height = nullptr;
    QCheckBox* autoSize = nullptr;
};

// Also pins the starting values 50, 400, 300 and checked, which the other tests build on.
TEST_F(PropertyPage, LabelsCaptionAndCurrentValues) {
    EXPECT_EQ(frame->findChild<QTabWidget*>()->tabText(0),
              QStringLiteral("Kinemo Properties General"));
    const QStringList labels = LabelTexts(frame);
    for (const char* text : {"Frames per second", "Width", "Height"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
    EXPECT_EQ(autoSize->text(), QStringLiteral("AutoSize"));
    auto* cast = frame->findChild<QLabel*>(QStringLiteral("bitmap202"));
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(cast->pixmap().size(), QSize(191, 69));
    // Each edit sits beside its label.
    const std::map<QString, QWidget*> besides = {{QStringLiteral("Width"), width},
                                                 {QStringLiteral("Height"), height},
                                                 {QStringLiteral("Frames per second"), fps}};
    // This loop passes over a label that is absent; the check of the three texts above is what
    // catches that.
    for (QLabel* label : frame->findChildren<QLabel*>()) {
        const auto it = besides.find(label->text());
        if (it != besides.end()) {
            EXPECT_EQ(label->buddy(), it->second) << label->text().toStdString();
        }
    }
    EXPECT_EQ(fps->text(), QStringLiteral("50"));
    EXPECT_EQ(width->text(), QStringLiteral("400"));
    EXPECT_EQ(height->text(), QStringLiteral("300"));
    EXPECT_TRUE(autoSize->isChecked());
}

// Tries values outside the limits of 50, 1500 and 1000, a negative number, and text that is no
// number, which gets a message without a range.
TEST_F(PropertyPage, OutOfRangeValuesAreRefusedWithTheRange) {
    struct Case {
        QLineEdit* field;
        QString text;
        QString refusal;
    };
    const std::vector<Case> cases = {
        {fps, QStringLiteral("60"), QStringLiteral("Please enter an integer between 0 and 50.")},
        {fps, QStringLiteral("-1"), QStringLiteral("Please enter an integer between 0 and 50.")},
        {width, QStringLiteral("1501"),
         QStringLiteral("Please enter an integer between 0 and 1500.")},
        {height, QStringLiteral("1001"),
         QStringLiteral("Please enter an integer between 0 and 1000.")},
        {height, QStringLiteral("tall"), QStringLiteral("Please enter an integer.")},
    };
    for (const Case& c : cases) {
        Type(c.field, c.text);
        EXPECT_EQ(ApplyAnswering(), c.refusal) << c.text.toStdString();
        // 7 is valid in all three fields, so the next refusal can only come from the field under
        // test. It is typed but not applied on its own.
        Type(c.field, QStringLiteral("7"));  // back in range before the next case
    }
    // Nothing refused was applied.
    EXPECT_EQ(h.Get("Fps").iVal, 50);
    // The fields typed back to 7 make this a check that Apply is all or nothing: when width 1501
    // was refused, fps already held a valid 7, and when the heights were refused, width held 7
    // too. Had Apply written fields one by one before finding the bad one, these would read 7
    // instead of 50 and 400.
    EXPECT_EQ(h.Get("Width").iVal, 400);
}

// Uses the upper limits themselves, which must be accepted, and then 0 for the height as a value
// at the lower end.
TEST_F(PropertyPage, AcceptedValuesReachTheControlByName) {
    Type(fps, QStringLiteral("50"));
    Type(width, QStringLiteral("1500"));
    Type(height, QStringLiteral("1000"));
    // The box starts out checked, so one click turns AutoSize off, which is read back as 0 below.
    autoSize->click();
    EXPECT_EQ(ApplyAnswering(), QString());
    EXPECT_EQ(h.Get("Fps").iVal, 50);
    EXPECT_TRUE(h.Timer()->isActive());  // setting Fps 50 (re)starts the timer at 20 ms
    // 1000 ms / 50 frames = 20 ms.
    EXPECT_EQ(h.Timer()->interval(), 20);
    EXPECT_EQ(h.Get("Width").iVal, 1500);
    EXPECT_EQ(h.Get("Height").iVal, 1000);
    EXPECT_EQ(h.Get("AutoSize").iVal, 0);
    // Only the last request is compared, since width and height may each have caused one.
    EXPECT_EQ(h.resizeRequests.back(), std::make_pair(1500, 1000));

    // Fields the user left alone are not written again.
    h.Put("Fps", S(0));
    // The control now has Fps 0 while the page's edit was last given 50. Only the height is typed,
    // so if Apply wrote the untouched field as well, Fps would be back at 50.
    Type(height, QStringLiteral("0"));
    EXPECT_EQ(ApplyAnswering(), QString());
    EXPECT_EQ(h.Get("Fps").iVal, 0);
    EXPECT_EQ(h.Get("Height").iVal, 0);
}

// Runs the same page twice: OK must carry 12 to the control, and Cancel must leave it at 12
// although 30 was typed.
TEST_F(PropertyPage, OkAppliesAndClosesCancelDiscards) {
    Type(fps, QStringLiteral("12"));
    // ShowModal does not return until the dialog closes, so the click is queued beforehand and
    // fires once the dialog's event loop runs. With frame as its context, the timer is dropped if
    // the frame is destroyed first.
    QTimer::singleShot(0, frame, [&] {
        frame->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(page->ShowModal(), S_OK);
    EXPECT_EQ(h.Get("Fps").iVal, 12);
    Type(fps, QStringLiteral("30"));
    QTimer::singleShot(0, frame, [&] {
        frame->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    // S_FALSE tells a cancelled dialog from an accepted one, and the value check that follows
    // shows that the typed 30 was dropped.
    EXPECT_EQ(page->ShowModal(), S_FALSE);
    EXPECT_EQ(h.Get("Fps").iVal, 12);
}

}  // namespace
}  // namespace kinemo::test
