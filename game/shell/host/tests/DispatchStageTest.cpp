// The proxy turns each stage call into one Invoke with the table's DISPID, the right flags and
// the arguments in automation order (last first), and passes the control's results back.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>

#include "host/KinemoDispatchStage.h"
#include "kinemo/kinemo.h"

namespace lexova {
namespace {

using kinemo::Variant;
using kinemo::VarType;

// A dispatch object that writes each Invoke as text: "8 m S3 S2 S1 S7" is DISPID 8, method,
// four short arguments as they arrived (automation order).
class RecordingDispatch final : public kinemo::IKinemoDispatch {
  public:
    // Text of the latest Invoke only; the next one overwrites it.
    std::string last;
    // Handed out on every Invoke, whatever result says, so a test can pair a failing code with a
    // reply that looks valid.
    Variant reply;
    kinemo::HRESULT result = kinemo::S_OK;

    // The proxy calls by number and never looks up names or lists members, so these three are
    // stubs that satisfy the interface.
    kinemo::HRESULT GetIDsOfNames(const char*, kinemo::DISPID*) override {
        return kinemo::E_NOTIMPL;
    }
    int GetMemberCount() override { return 0; }
    kinemo::HRESULT GetMemberInfo(int, kinemo::MemberInfo*) override { return kinemo::E_NOTIMPL; }
    kinemo::HRESULT Invoke(kinemo::DISPID id, std::uint16_t flags, Variant* args, int argCount,
                           Variant* out, int*) override {
        std::ostringstream text;
        // Compared for equality, so a combination of flags shows as "?" and fails the case.
        text << id << ' '
             << (flags == kinemo::DISPATCH_METHOD        ? "m"
                 : flags == kinemo::DISPATCH_PROPERTYGET ? "get"
                 : flags == kinemo::DISPATCH_PROPERTYPUT ? "put"
                                                         : "?");
        // Written in the order of arrival, without turning it back, so the text shows the proxy's
        // reversal. The letter gives the variant's type, and a bool prints its raw value: true is
        // B-1, false B0.
        for (int i = 0; i < argCount; ++i) {
            const Variant& a = args[i];
            if (a.vt == VarType::Short) text << " S" << a.iVal;
            if (a.vt == VarType::Bool) text << " B" << a.iVal;
            if (a.vt == VarType::String) text << " T" << a.strVal;
        }
        last = text.str();
        if (out) *out = reply;
        return result;
    }
};

// Runs each stage call against the recorder and compares the whole text, so a wrong id, kind,
// argument type or order shows up as a different string.
TEST(DispatchStage, EachMethodIsOneInvokeByNumber) {
    RecordingDispatch control;
    KinemoDispatchStage stage(&control);
    struct Case {
        std::function<void()> call;
        std::string invoke;
    };
    // Where a call has several shorts their values differ, so swapping two of them changes the
    // text. AutoSize is the one property tried as both get and put; the others have one case each.
    const std::vector<Case> cases = {
        {[&] { stage.AutoSize(); }, "1 get"},
        {[&] { stage.setAutoSize(false); }, "1 put B0"},
        {[&] { stage.setWidth(800); }, "2 put S800"},
        {[&] { stage.Height(); }, "3 get"},
        {[&] { stage.setFps(25); }, "4 put S25"},
        {[&] { stage.UpdateStage(); }, "5 m"},
        {[&] { stage.CreateSprite("/p/boy.gif", 130, 120); }, "6 m S120 S130 T/p/boy.gif"},
        {[&] { stage.HitTest(10, 20); }, "7 m S20 S10"},
        {[&] { stage.MoveSprite(3, 120, 449, 17); }, "8 m S17 S449 S120 S3"},
        {[&] { stage.DeleteSprite(4); }, "9 m S4"},
        {[&] { stage.CloneSprite(2, 5, 6); }, "10 m S6 S5 S2"},
        {[&] { stage.CollisionCheck(1, 2, true); }, "11 m B-1 S2 S1"},
        {[&] { stage.PasteSprite(1, 2, 3, 4); }, "12 m S4 S3 S2 S1"},
        {[&] { stage.PlayMusicFile("/p/a.mid"); }, "13 m T/p/a.mid"},
        {[&] { stage.PlaySoundFile("/p/sounds/ding"); }, "14 m T/p/sounds/ding"},
        {[&] { stage.GetSpriteTotal(); }, "15 m"},
        {[&] { stage.DrawFullStage(); }, "16 m"},
        {[&] { stage.MoveBackground(100, 0); }, "17 m S0 S100"},
        {[&] { stage.ScaleSprite(5, 120); }, "18 m S120 S5"},
        {[&] { stage.LoadBackground("/p/bg.gif", true); }, "19 m B-1 T/p/bg.gif"},
        {[&] { stage.LoadScrollingBackground("/p/bg.gif", false, 800, 600); },
         "20 m S600 S800 B0 T/p/bg.gif"},
        {[&] { stage.ZOrderSprite(1, 9); }, "21 m S9 S1"},
        {[&] { stage.AboutBox(); }, "-552 m"},
    };
    std::set<kinemo::DISPID> covered;
    for (const Case& c : cases) {
        // Cleared first, so that a call that makes no Invoke leaves an empty text and not the one
        // of the case before.
        control.last.clear();
        c.call();
        EXPECT_EQ(control.last, c.invoke);
        // stoi stops at the space after the number: "8 m S17 S449 S120 S3" gives 8 and "-552 m"
        // gives -552. Get and put share an id, so one of the two is enough to count a property as
        // covered.
        covered.insert(std::stoi(c.invoke));
    }
    // A member added to the contract needs its case here too.
    for (const kinemo::MemberInfo& member : kinemo::kMemberTable)
        EXPECT_TRUE(covered.count(member.id)) << member.name << " has no case";
}

// Follows the way back: first replies that succeed, then a failing result code, then a stage
// without a control.
TEST(DispatchStage, ResultsComeBackAndFailuresReadAsFalseOrZero) {
    RecordingDispatch control;
    KinemoDispatchStage stage(&control);
    control.reply = Variant::FromShort(7);
    EXPECT_EQ(stage.CreateSprite("x.gif", 1, 1), 7);
    control.reply = Variant::FromBool(true);
    EXPECT_TRUE(stage.MoveSprite(1, 0, 0, 0));
    // The reply is still the true from above, so the false below can come only from the result
    // code. GetSpriteTotal would likewise read -1 instead of 0 if the proxy used the reply of a
    // failed call.
    control.result = kinemo::DISP_E_TYPEMISMATCH;
    EXPECT_FALSE(stage.MoveSprite(1, 0, 0, 0));
    EXPECT_EQ(stage.GetSpriteTotal(), 0);

    KinemoDispatchStage none;  // no control at all
    EXPECT_EQ(none.CreateSprite("x.gif", 1, 1), 0);
    EXPECT_FALSE(none.UpdateStage());
    // Returns nothing to compare; the test passes if the call comes back without touching the null
    // control.
    none.PlaySoundFile("x");
}

}  // namespace
}  // namespace lexova
