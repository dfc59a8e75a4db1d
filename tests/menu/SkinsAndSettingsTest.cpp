/*
 * Covers two panels of the menu, the skins and the settings, plus the analytics for skins unlocked
 * by stars. The skin tests store a star total, open the menu and read each shop entry through its
 * child objects, so they depend on the order of those children. The settings tests press the
 * switches and compare three things: the stored flag, the face shown and the sound heard. The
 * unlock test between them needs no menu and calls the skin controller directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "menu/MenuFixture.hpp"
#include "player/PlayerSkinController.hpp"
#include "ui/ToastController.hpp"

namespace hop::test {
namespace {

using Skins = PlayerSkinController;

// An entry's parts are found by the controller's ITEM_ indices; reordering the children in the
// scene without changing those constants makes the helpers read the wrong part.
class SkinsTest : public MenuFixture {
protected:
    GameObject& Entry(int i) { return *Skins::Instance->PlayerShopItemsParent->GetChild(static_cast<size_t>(i)); }
    GameObject& Part(int i, size_t child) { return *Entry(i).GetChild(child); }
    // The caption is the first child of the button's object.
    std::string ButtonText(int i, size_t button) { return Part(i, button).GetChild(0)->Get<UiText>()->text(); }
    bool Selectable(int i) { return Part(i, Skins::ITEM_BUTTON_SELECT_INDEX).activeSelf(); }
    bool Highlighted(int i) { return Part(i, Skins::ITEM_LIGHT_ANIM_INDEX).activeSelf(); }
    // The image's alpha tells the two unlocked states apart: 1 for the skin being worn, 0.5 for
    // one that could be chosen.
    float SelectAlpha(int i) {
        return Part(i, Skins::ITEM_BUTTON_SELECT_INDEX).GetChild(Skins::BUTTON_IMAGE_INDEX)->Get<UiImage>()->color.a;
    }
    // Must run before OpenMenu. Keep the total within three times StarsLength, because Progress
    // pads the string by an unsigned difference.
    void Stars(int total) {
        // Levels of three stars each, then one with the rest; only reached
        // levels count.
        std::string s;
        // 130 gives 43 times '3' and a final '1', 44 levels in all, so the current level becomes
        // 45 and the stars of all 44 count.
        for (int left = total; left > 0; left -= 3) s += static_cast<char>('0' + (left >= 3 ? 3 : left));
        Progress(static_cast<int>(s.size()) + 1, s);
    }
};

TEST_F(SkinsTest, ANewPlayerSeesSkinZeroSelectedAndTheRestLockedWithTheirCosts) {
    OpenMenu();
    ASSERT_TRUE(Tap("players"));
    EXPECT_TRUE(Shown(popup->panelPlayers));
    EXPECT_TRUE(Selectable(0));
    EXPECT_TRUE(Highlighted(0));
    EXPECT_EQ(ButtonText(0, Skins::ITEM_BUTTON_SELECT_INDEX), "SELECTED");
    EXPECT_EQ(SelectAlpha(0), 1.0f);
    // Slot 0 is a filler, as the loop starts at 1. Both numbers are padded to three digits.
    const char* costs[] = {"", "000 / 060", "000 / 100", "000 / 130", "000 / 170", "000 / 210", "000 / 250"};
    for (int i = 1; i < Skins::NUM_OF_PLAYER_CONSUMABLES; ++i) {
        EXPECT_FALSE(Selectable(i)) << i;
        EXPECT_TRUE(Part(i, Skins::ITEM_LOCK_INDEX).activeSelf()) << i;
        EXPECT_EQ(ButtonText(i, Skins::ITEM_BUTTON_STARS_INDEX), costs[i]);
        EXPECT_EQ(Part(i, Skins::ITEM_NAME_INDEX).GetChild(0)->Get<UiText>()->text(),
                  Skins::SkinNames[static_cast<size_t>(i)]);
    }
}

TEST_F(SkinsTest, ALockedSkinTellsWhatItCostsAndCannotBeWorn) {
    // 15 levels of three stars, 15 short of the first threshold.
    Stars(45);
    OpenMenu();
    ASSERT_TRUE(Tap("players"));
    EXPECT_EQ(ButtonText(1, Skins::ITEM_BUTTON_STARS_INDEX), "045 / 060");
    ASSERT_TRUE(Tap("skin-stars-1"));
    ToastController& toasts = *ToastController::instance.get();
    EXPECT_TRUE(Shown(toasts.ToastPanels[0]));
    EXPECT_EQ(toasts.textToast->text(), "Collect 60 stars and get Santa for free !");
    // The players toast is wider and smaller than the shop's on the same panel.
    EXPECT_EQ(toasts.background->gameObject().Get<UiRect>()->sizeDelta, (Vec2{670, 50}));
    EXPECT_EQ(toasts.textToast->fontSize, 22.0f);
    EXPECT_FALSE(Tap("skin-select-1"));  // no select button on a locked skin
    // Calls the handler directly, past the missing button, to show that the handler itself refuses
    // a locked skin.
    Skins::Instance->OnPlayerSelectClick(1);
    EXPECT_EQ(Settings::GetInt("CurrentPlayer", 0), 0);
}

TEST_F(SkinsTest, ChoosingAnUnlockedSkinStoresItAndMovesTheHighlight) {
    // Exactly the cost of skin 3, so reaching the threshold is enough; skin 4 needs 170.
    Stars(130);
    OpenMenu();
    ASSERT_TRUE(Tap("players"));
    EXPECT_TRUE(Selectable(3));
    EXPECT_FALSE(Selectable(4));
    EXPECT_EQ(ButtonText(3, Skins::ITEM_BUTTON_SELECT_INDEX), "SELECT");
    EXPECT_EQ(SelectAlpha(3), 0.5f);
    ASSERT_TRUE(Tap("skin-select-3"));
    EXPECT_EQ(Settings::GetInt("CurrentPlayer", 0), 3);
    EXPECT_TRUE(Highlighted(3));
    EXPECT_FALSE(Highlighted(0));
    EXPECT_EQ(ButtonText(3, Skins::ITEM_BUTTON_SELECT_INDEX), "SELECTED");
    // The skin worn before has to fall back to a plain choice, or two entries would claim to be
    // selected.
    EXPECT_EQ(ButtonText(0, Skins::ITEM_BUTTON_SELECT_INDEX), "SELECT");
    EXPECT_EQ(SelectAlpha(0), 0.5f);
    // The chosen one again changes nothing.
    ASSERT_TRUE(Tap("skin-select-3"));
    EXPECT_EQ(Settings::GetInt("CurrentPlayer", 0), 3);
    ASSERT_TRUE(Tap("players-close"));
    EXPECT_FALSE(Shown(popup->panelPlayers));
    EXPECT_FALSE(Shown(popup->fadeImage));
}

// A threshold counts when it lies above the old total and at or below the new one. From 95 to 135
// that is 100 and 130; from 60 to 60 it is none, so a threshold already reached is not reported
// again.
TEST(SkinUnlockEvents, EveryThresholdPassedIsReportedOnceInOrder) {
    AnalyticsRecorder recorder;
    // The service is a local object, so it is taken out again at the end of the test before it
    // goes out of scope.
    AnalyticsController::UseService(&recorder);
    Skins skins;
    const struct {
        int from, to;
        std::vector<std::string> events;
    } cases[] = {
        {95, 135, {"player_unlock_02", "player_unlock_03"}},
        {60, 60, {}},
        {0, 60, {"player_unlock_01"}},
        {249, 300, {"player_unlock_06"}},
        {0, 59, {}},
    };
    for (const auto& c : cases) {
        recorder.events.clear();
        skins.TryInformAnalytics(c.from, c.to);
        EXPECT_EQ(recorder.events, c.events) << c.from << " -> " << c.to;
    }
    AnalyticsController::UseService(nullptr);
}

class SettingsTest : public MenuFixture {
protected:
    // Takes the object that marks a switch as off, so true means the switch shows "off". It reads
    // the object's own flag, whether or not the panel around it is open.
    bool Face(const Ref<GameObject>& off) { return off->activeSelf(); }
};

TEST_F(SettingsTest, SwitchesAreStoredAndTheirFacesFollowTheFlags) {
    Settings::SetInt("musicEnabled", 0);  // switched off in a level's pause panel
    OpenMenu();
    AudioSource* music = Sound(&SoundManager::Levels);
    EXPECT_FALSE(music->IsPlaying());
    // Clicked stops the sound it finds, so this call clears any earlier click and the next check
    // hears just the press on the gear.
    Clicked();
    ASSERT_TRUE(Tap("settings"));
    EXPECT_TRUE(Clicked());
    EXPECT_TRUE(Shown(popup->settingsPanel));
    EXPECT_TRUE(Face(popup->settingsDisableMusic));
    EXPECT_FALSE(Face(popup->settingsDisableSound));

    // Sound off: that press is silent; on again: it clicks.
    ASSERT_TRUE(Tap("sound"));
    EXPECT_FALSE(Clicked());
    // The fallback is the opposite of the expected value here and in the checks below, so a flag
    // that was not stored fails the test.
    EXPECT_EQ(Settings::GetInt("soundEnabled", 1), 0);
    EXPECT_TRUE(Face(popup->settingsDisableSound));
    // The off face is a button with its own name. Tap refuses a hidden button, so this also shows
    // that the face can be pressed.
    ASSERT_TRUE(Tap("sound-off"));
    EXPECT_TRUE(Clicked());
    EXPECT_EQ(Settings::GetInt("soundEnabled", 0), 1);
    EXPECT_FALSE(Face(popup->settingsDisableSound));

    // Music on starts the menu music at once; off stops it.
    ASSERT_TRUE(Tap("music-off"));
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(Settings::GetInt("musicEnabled", 0), 1);
    ASSERT_TRUE(Tap("music"));
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(Settings::GetInt("musicEnabled", 1), 0);

    Clicked();
    // The gear is a toggle and stays reachable while its panel is open.
    ASSERT_TRUE(Tap("settings"));
    EXPECT_TRUE(Clicked());
    EXPECT_FALSE(Shown(popup->settingsPanel));
}

TEST_F(SettingsTest, ThePopUpOpensBesideItsGearAndClosesOnEscapeOrATapOutside) {
    OpenMenu();
    UiEventSystem& ui = presentation->ui();
    ASSERT_TRUE(Tap("settings"));
    // The canvas rectangles are read directly below, so the layout is brought up to date for the
    // panel that has just opened.
    ui.Layout();
    const UiRect& gear = *ui.FindNamed("settings")->gameObject().Get<UiRect>();
    const UiRect& window = *popup->settingsPanel->FindChild("Window")->Get<UiRect>();
    // The window starts at or beyond the gear's right edge, with a gap of less than 40.
    EXPECT_GE(window.canvasMin.x, gear.canvasMax.x);
    EXPECT_LT(window.canvasMin.x - gear.canvasMax.x, 40.0f);
    EXPECT_LT(window.canvasMin.y, gear.canvasMax.y);
    EXPECT_FALSE(Tap("theme-0"));  // the backdrop takes the taps around it

    ASSERT_TRUE(UiNavigator::Cancel(ui));  // Escape
    EXPECT_FALSE(Shown(popup->settingsPanel));
    ASSERT_TRUE(Tap("settings"));
    // Drops the click of the opening press, so the one heard after closing belongs to the closing
    // tap.
    Clicked();
    ASSERT_TRUE(Tap("settings-close"));  // a tap outside
    EXPECT_TRUE(Clicked());
    EXPECT_FALSE(Shown(popup->settingsPanel));
    // The panel was closed twice without the gear. If the toggle kept a state of its own that
    // missed this, the tap would close instead of open.
    ASSERT_TRUE(Tap("settings"));  // the toggle is still in step
    EXPECT_TRUE(Shown(popup->settingsPanel));
}

TEST_F(SettingsTest, OutsidePagesOpenOnlyTheStoredAddresses) {
    // Only the privacy address is stored; the info button has none and falls back to
    // StoreUrlDefault. The fixture's opener records the addresses instead of opening them.
    Settings::SetString("PrivacyPolicyUrl", "https://hopscape.example/legal");
    OpenMenu();
    ASSERT_TRUE(Tap("settings"));
    ASSERT_TRUE(Tap("info"));
    ASSERT_TRUE(Tap("privacy"));
    EXPECT_EQ(opened, (std::vector<std::string>{GameLinks::StoreUrlDefault, "https://hopscape.example/legal"}));
    // Anything but a web page is refused, whatever the setting says.
    Settings::SetString("StoreUrl", "file:///etc/passwd");
    // The setting changed after the menu was opened, so the address is looked up at the press. The
    // count below staying at 2 shows that nothing was opened.
    ASSERT_TRUE(Tap("info"));
    EXPECT_EQ(opened.size(), 2u);
}

}  // namespace
}  // namespace hop::test
