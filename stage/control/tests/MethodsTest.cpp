// Every member of the dispatch table, reached by number and by name, with its result type; the
// refusals of a misused Invoke; the control's own message and file dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>

#include "support/Files.h"
#include "support/Harness.h"

namespace kinemo::test {
namespace {

// Calls the control through its dispatch interface and checks result codes, result types, argument
// errors and the table of members itself. The fixture gives every TEST_F a new control with a
// background and two sprites, numbered 1 and 2, so the tests do not depend on each other. The
// ControlMessages tests start from a bare harness instead, because they need the state before a
// background exists. Wherever a dialog may open, a ModalAnswer is set up before the call, since
// the call does not return until the dialog is closed.
class Methods : public testing::Test {
  protected:
    void SetUp() override {
        WriteBmp(TempPath("m-bg.bmp"), 80, 60, TestPalette(),
                 [](int x, int y) { return (x + y) % 200; });
        // Columns 0 and 1 are index 0, the key colour, and all others are 9. Cut into 20 x 20
        // frames, the sheet gives two, and only frame 0 has the transparent strip on its left.
        WriteBmp(TempPath("m-sheet.bmp"), 40, 20, TestPalette(),
                 [](int x, int) { return x < 2 ? 0 : 9; });
        // Boolean results come as automation truth values, so success reads -1 rather than 1.
        ASSERT_EQ(h.Call("LoadBackground", {T(TempPath("m-bg.bmp")), B(false)}).iVal, -1);
        ASSERT_EQ(h.Call("CreateSprite", {T(TempPath("m-sheet.bmp")), S(20), S(20)}).iVal, 1);
        ASSERT_EQ(h.Call("CreateSprite", {T(TempPath("m-sheet.bmp")), S(20), S(20)}).iVal, 2);
    }
    ControlHarness h;
};

TEST_F(Methods, EverySpriteMethodByDispidWithItsResultType) {
    struct Case {
        DISPID id;
        std::vector<Variant> args;
        VarType type;
        int value;
    };
    // The rows run in order on one control, and later rows need the earlier ones. Sprite 1 at x 10
    // has its key-coloured columns at 10 and 11, so a hit at 11 gives 0 and at 12 gives 1. Sprite
    // 2 at x 15 overlaps it from 15 to 29, with opaque pixels of both from 17 on. The clone
    // becomes number 3, which blocks deleting sprite 1 and makes 3 the highest z-order accepted.
    // Frame 1 can be pasted, frame 3 does not exist.
    const std::vector<Case> cases = {
        {DISPID_MoveSprite, {S(1), S(10), S(10), S(0)}, VarType::Bool, -1},
        {DISPID_MoveSprite, {S(2), S(15), S(10), S(0)}, VarType::Bool, -1},
        {DISPID_MoveSprite, {S(9), S(0), S(0), S(0)}, VarType::Bool, 0},
        {DISPID_UpdateStage, {}, VarType::Bool, -1},
        {DISPID_HitTest, {S(11), S(12)}, VarType::Short, 0},  // key colour of sprite 1
        {DISPID_HitTest, {S(12), S(12)}, VarType::Short, 1},
        {DISPID_HitTest, {S(70), S(50)}, VarType::Short, 0},
        {DISPID_CollisionCheck, {S(1), S(2), B(false)}, VarType::Bool, -1},
        {DISPID_CollisionCheck, {S(1), S(2), B(true)}, VarType::Bool, -1},
        {DISPID_CloneSprite, {S(1), S(40), S(30)}, VarType::Short, 3},
        {DISPID_GetSpriteTotal, {}, VarType::Short, 3},
        {DISPID_DeleteSprite, {S(1)}, VarType::Bool, 0},  // it has a clone
        {DISPID_ScaleSprite, {S(2), S(150)}, VarType::Bool, -1},
        {DISPID_ScaleSprite, {S(2), S(-1)}, VarType::Bool, 0},
        {DISPID_ZOrderSprite, {S(1), S(3)}, VarType::Bool, -1},
        {DISPID_ZOrderSprite, {S(1), S(4)}, VarType::Bool, 0},
        {DISPID_PasteSprite, {S(1), S(0), S(0), S(1)}, VarType::Bool, -1},
        {DISPID_PasteSprite, {S(1), S(0), S(0), S(3)}, VarType::Bool, 0},
        {DISPID_DeleteSprite, {S(2)}, VarType::Bool, -1},  // the clone
        {DISPID_GetSpriteTotal, {}, VarType::Short, 2},
        {DISPID_DrawFullStage, {}, VarType::Bool, -1},
        {DISPID_MoveBackground, {S(1), S(1)}, VarType::Bool, 0},  // not scrolling
        {DISPID_PlaySoundFile, {T(TempPath("none"))}, VarType::Empty, 0},
        {DISPID_PlayMusicFile, {T("none.wav")}, VarType::Empty, 0},
    };
    for (const Case& c : cases) {
        // A value that no row expects, so a call that left the result untouched would fail.
        // Methods without a result must reset it to Empty with value 0.
        Variant result = S(12345);
        ASSERT_EQ(h.Invoke(c.id, DISPATCH_METHOD, c.args, &result), S_OK) << c.id;
        EXPECT_EQ(result.vt, c.type) << c.id;
        EXPECT_EQ(result.iVal, c.value) << c.id;
    }
}

TEST_F(Methods, NamesMapToTheirNumbersWhateverTheCase) {
    const std::vector<std::pair<const char*, DISPID>> names = {
        {"AutoSize", 1},        {"width", 2},
        {"HEIGHT", 3},          {"Fps", 4},
        {"UpdateStage", 5},     {"CreateSprite", 6},
        {"HitTest", 7},         {"MoveSprite", 8},
        {"DeleteSprite", 9},    {"CloneSprite", 10},
        {"CollisionCheck", 11}, {"PasteSprite", 12},
        {"PlayMusicFile", 13},  {"PlaySoundFile", 14},
        {"GetSpriteTotal", 15}, {"DrawFullStage", 16},
        {"MoveBackground", 17}, {"ScaleSprite", 18},
        {"LoadBackground", 19}, {"LoadScrollingBackground", 20},
        {"ZOrderSprite", 21},   {"AboutBox", -552}};
    // Lookup ignores case: "width" and "HEIGHT" find the same members as their usual spelling.
    for (const auto& [name, expected] : names) {
        DISPID id = 0;
        EXPECT_EQ(h.control->GetIDsOfNames(name, &id), S_OK) << name;
        EXPECT_EQ(id, expected) << name;
    }
    DISPID id = 0;
    EXPECT_EQ(h.control->GetIDsOfNames("KeyPress", &id), DISP_E_UNKNOWNNAME);
    // The list above therefore has to name every member; adding one to the control means adding a
    // row here.
    EXPECT_EQ(h.control->GetMemberCount(), static_cast<int>(names.size()));
    MemberInfo info{};
    // GetMemberInfo takes a position counted from 0, not a dispatch id: position 19 holds the
    // member whose id is 20.
    ASSERT_EQ(h.control->GetMemberInfo(19, &info), S_OK);
    EXPECT_STREQ(info.name, "LoadScrollingBackground");
    EXPECT_EQ(info.paramCount, 4);
    EXPECT_EQ(info.params[1], VarType::Bool);
    EXPECT_STREQ(info.paramNames[3], "height");
    // Room for exactly the one page that the control reports.
    GUID pages[1]{};
    int count = 0;
    ASSERT_EQ(h.control->GetPages(pages, &count), S_OK);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(pages[0] == CLSID_KinemoPropPage);
}

TEST_F(Methods, MisusedInvokeIsRefusedWithACode) {
    Variant result;
    int argErr = -1;
    EXPECT_EQ(h.Invoke(99, DISPATCH_METHOD, {}, &result), DISP_E_MEMBERNOTFOUND);
    // Too few arguments are refused as a count error; MoveSprite takes four.
    EXPECT_EQ(h.Invoke(DISPID_MoveSprite, DISPATCH_METHOD, {S(1), S(2)}, &result),
              DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(
        h.Invoke(DISPID_MoveSprite, DISPATCH_METHOD, {S(1), T("x"), S(2), S(3)}, &result, &argErr),
        DISP_E_TYPEMISMATCH);
    // The reported index counts from the last argument: with four arguments the second is 4 - 2 =
    // 2. In the CreateSprite call below, the first of three is 3 - 1 = 2 as well.
    EXPECT_EQ(argErr, 2);  // automation order: the second of four arguments is args[2]
    EXPECT_EQ(h.Invoke(DISPID_CreateSprite, DISPATCH_METHOD, {S(1), S(2), S(3)}, &result, &argErr),
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(argErr, 2);
    // Fps exists, but only as a property, so calling it as a method counts as not found.
    EXPECT_EQ(h.Invoke(DISPID_Fps, DISPATCH_METHOD, {}, &result), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(h.Invoke(DISPID_UpdateStage, DISPATCH_PROPERTYPUT, {B(true)}, &result),
              DISP_E_MEMBERNOTFOUND);
    // Text is not converted to a number, even when it spells one.
    EXPECT_EQ(h.Invoke(DISPID_Fps, DISPATCH_PROPERTYPUT, {T("25")}, &result), DISP_E_TYPEMISMATCH);
    // A BOOL argument given as a short still counts by its truth.
    EXPECT_EQ(h.Invoke(DISPID_CollisionCheck, DISPATCH_METHOD, {S(1), S(2), S(1)}, &result), S_OK);
    EXPECT_EQ(result.vt, VarType::Bool);
}

// Only the members of the table answer, and each only in its own kind: anything else is "member
// not found", never another member's result or action (a property get of a method must not read
// Fps, a method that is not in the table must not open the about box).
TEST_F(Methods, WhatTheTableDoesNotServeIsNotFoundAndDoesNothing) {
    struct Case {
        const char* what;
        DISPID id;
        std::uint16_t flags;
        std::vector<Variant> args;
    };
    const Case cases[] = {
        {"a number between the members", 22, DISPATCH_METHOD, {}},
        {"a number between the members, read", 22, DISPATCH_PROPERTYGET, {}},
        {"a number between the members, written", 22, DISPATCH_PROPERTYPUT, {S(25)}},
        {"no number at all", 0, DISPATCH_METHOD, {}},
        {"a stock number beside AboutBox", DISPID_AboutBox - 1, DISPATCH_METHOD, {}},
        {"AboutBox read as a property", DISPID_AboutBox, DISPATCH_PROPERTYGET, {}},
        {"a method read as a property", DISPID_GetSpriteTotal, DISPATCH_PROPERTYGET, {}},
        {"a method written as a property", DISPID_MoveSprite, DISPATCH_PROPERTYPUT, {S(1)}},
        {"a property called as a method", DISPID_Fps, DISPATCH_METHOD, {}},
        {"no kind of call", DISPID_Fps, 0, {}},
    };
    // Has to exist before the first Invoke. If a call did open a dialog, this closes it, so the
    // test fails with the title instead of hanging in the dialog's event loop.
    ModalAnswer noDialog([](QWidget* modal) {
        ADD_FAILURE() << "a dialog opened: " << modal->windowTitle().toStdString();
        modal->close();
    });
    // Read first and compared after the loop, so that the 25 written to member 22 would be noticed
    // if it reached Fps.
    const short fps = h.Get("Fps").iVal;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Here the opposite of the result-type test holds: a refused call must leave the caller's
        // result exactly as it was, type and value.
        Variant result = S(12345);
        EXPECT_EQ(h.Invoke(c.id, c.flags, c.args, &result), DISP_E_MEMBERNOTFOUND);
        EXPECT_EQ(result.vt, VarType::Short);
        EXPECT_EQ(result.iVal, 12345);
    }
    EXPECT_EQ(h.Get("Fps").iVal, fps);
    // Still the two sprites from SetUp, so no row created or deleted one.
    EXPECT_EQ(h.Call("GetSpriteTotal").iVal, 2);
    EXPECT_FALSE(noDialog.Answered());
}

// The module describes exactly the table of the header its host was built with.
TEST_F(Methods, TheModuleDescribesTheHeadersTable) {
    // Fatal because the loop uses the module's count to index the header's array.
    ASSERT_EQ(h.control->GetMemberCount(), static_cast<int>(std::size(kMemberTable)));
    for (int i = 0; i < h.control->GetMemberCount(); ++i) {
        // kMemberTable is compiled into this test, while info comes from the loaded module, so a
        // module built from a different table shows up as a mismatch.
        const MemberInfo& expected = kMemberTable[i];
        SCOPED_TRACE(expected.name);
        MemberInfo info{};
        ASSERT_EQ(h.control->GetMemberInfo(i, &info), S_OK);
        EXPECT_EQ(info.id, expected.id);
        EXPECT_STREQ(info.name, expected.name);
        EXPECT_EQ(info.isProperty, expected.isProperty);
        EXPECT_EQ(info.result, expected.result);
        // Fatal so that the loop below reads no parameter that only one side has.
        ASSERT_EQ(info.paramCount, expected.paramCount);
        for (int p = 0; p < info.paramCount; ++p) {
            EXPECT_EQ(info.params[p], expected.params[p]);
            EXPECT_STREQ(info.paramNames[p], expected.paramNames[p]);
        }
    }
}

TEST(ControlMessages, CreateSpriteBeforeABackgroundWarnsAndCreates) {
    ControlHarness h;
    WriteBmp(TempPath("w-sheet.bmp"), 20, 10, TestPalette(), [](int, int) { return 3; });
    QString shown;
    // Runs while CreateSprite is still waiting in the message box. The text is copied out because
    // the check on it comes after the call, when the box may be gone.
    ModalAnswer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Inside the lambda a fatal failure leaves only the lambda, not the test.
        ASSERT_NE(box, nullptr);
        shown = box->text();
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    // The warning does not refuse the call: the sprite is created and gets number 1.
    EXPECT_EQ(h.Call("CreateSprite", {T(TempPath("w-sheet.bmp")), S(10), S(10)}).iVal, 1);
    EXPECT_EQ(shown, QStringLiteral("You must load a background first"));
    EXPECT_EQ(h.Call("GetSpriteTotal").iVal, 1);
}

TEST(ControlMessages, EmptyPictureNameAsksForAFile) {
    ControlHarness h;
    const std::string chosen = TempPath("chosen.bmp");
    WriteBmp(chosen, 30, 20, TestPalette(), [](int x, int) { return x; });
    QString filters;
    ModalAnswer answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters().join(QStringLiteral(";;"));
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        dialog->selectFile(QString::fromStdString(chosen));
        // accept() is protected in QFileDialog, so it is reached by name through the meta-object
        // system.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(h.Call("LoadBackground", {T(""), B(false)}).iVal, -1);
    EXPECT_EQ(filters, QStringLiteral("Image files (*.DIB *.BMP);;All files (*)"));
    // The width of the chosen picture shows that this file was loaded, not merely that the dialog
    // was accepted.
    EXPECT_EQ(h.Get("Width").iVal, 30);

    // Closing the dialog without a choice makes the load return FALSE.
    ModalAnswer cancel([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(h.Call("LoadBackground", {T(""), B(false)}).iVal, 0);  // Cancel
}

}  // namespace
}  // namespace kinemo::test
