/*
 * Holds the player's progress in memory and mirrors it to the stored settings. The first instance
 * to be created loads everything once and outlives scene changes; later ones remove themselves, so
 * the values in memory carry on. Stars are a text with one digit per level, edited in place and
 * stored whole. The checkpoint is tied to the level number taken from the active scene's name,
 * which decides whether it counts.
 */
#include "core/PlayerInfo.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/Engine.hpp"
#include "engine/FloatText.hpp"
#include "engine/platform/Settings.hpp"

namespace hop {

Ref<PlayerInfo> PlayerInfo::Instance;

namespace {
// The level number of the active scene ("Level12" is 12); 0 outside a level.
int PlayingLevel() {
    if (!Engine::Exists()) return 0;
    const std::string& name = Engine::Get().activeSceneName();
    constexpr std::string_view prefix = "Level";
    // A bare "Level" has no number and gives 0, like a name with another prefix.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    int level = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, level);
    // The digits must reach the end of the name: "Level12b" stops at the b and gives 0, as does a
    // number too large for int.
    return ec == std::errc() && end == last ? level : 0;
}

void AppendFloat(std::string& out, float v) { out += FloatText::Shortest(v); }

// Infinity and NaN are refused even if the text parses, so a damaged position cannot become a
// checkpoint coordinate.
bool ParseFloat(std::string_view s, float& v) { return FloatText::Parse(s, v) && std::isfinite(v); }
}  // namespace

void PlayerInfo::OnCreate() {
    // The shared instance is claimed before loading. A reloaded scene brings another copy, which
    // finds Instance set and destroys its own object without calling Load, so the checkpoint in
    // memory is not reset.
    if (!Instance) {
        Instance = this;
        // A checkpoint start after a reload reads the checkpoint from memory.
        Engine::Get().DontDestroyOnLoad(gameObject());
        Load();
    } else if (Instance.get() != this) {
        Engine::Get().Destroy(gameObject());
    }
}

// Out-of-range values are replaced or raised in memory, while their stored keys stay as they were
// until a setter runs. The star text is different: its default and its padding are written back
// here.
void PlayerInfo::Load() {
    firstLevelTutorial = Settings::GetInt("FirstLevelTutorial", 0);
    freeSkips = Settings::GetInt("FreeSkips", FreeSkipsDefault);
    maxLevel = Settings::GetInt("MaxLevel", MaxLevelDefault);
    if (maxLevel < 1) maxLevel = MaxLevelDefault;
    currentLevel = std::max(1, Settings::GetInt("CurrentLevel", 1));
    currentLevelAttempts = Settings::GetInt("CurrentLevelAttempts", 0);
    currentPlayer = Settings::GetInt("CurrentPlayer", 0);
    if (currentPlayer < 0 || currentPlayer >= PlayerCount) currentPlayer = 0;
    coins = Settings::GetInt("Coins", CoinsDefault);
    // A damaged negative stock would let a boost be used from nothing.
    boostAnanas = std::max(0, Settings::GetInt("BoostAnanas", BoostDefault));
    boostLife = std::max(0, Settings::GetInt("BoostLife", BoostDefault));
    boostShield = std::max(0, Settings::GetInt("BoostShield", BoostDefault));
    boostCheckPoint = std::max(0, Settings::GetInt("BoostCheckPoint", BoostDefault));
    ratedGame = static_cast<float>(Settings::GetInt("RatedGame", 0));

    if (!Settings::HasKey("Stars")) Settings::SetString("Stars", std::string(StarsLength, '0'));
    stars = Settings::GetString("Stars", "");
    // A short text (hand-edited or cut) gains the missing levels, unplayed.
    if (stars.size() < static_cast<size_t>(StarsLength)) {
        // A text of 120 digits gains 80 zeros. A longer text is left at its length.
        stars.append(StarsLength - stars.size(), '0');
        Settings::SetString("Stars", stars);
    }
    // The sum depends on both currentLevel and stars, so it must come after they are loaded.
    totalStars = SumStars();

    // A checkpoint never survives a restart of the game.
    checkPointLevel = 0;
    Settings::SetString("CheckPoint", "0#0#0");
}

void PlayerInfo::SetFreeSkips(int value) {
    freeSkips = value;
    Settings::SetInt("FreeSkips", value);
}

void PlayerInfo::SetCurrentLevel(int value) {
    currentLevel = value;
    Settings::SetInt("CurrentLevel", value);
}

void PlayerInfo::SetCurrentLevelAttempts(int value) {
    currentLevelAttempts = value;
    Settings::SetInt("CurrentLevelAttempts", value);
}

void PlayerInfo::SetCurrentPlayer(int value) {
    currentPlayer = value;
    Settings::SetInt("CurrentPlayer", value);
}

void PlayerInfo::SetCoins(int value) {
    coins = value;
    Settings::SetInt("Coins", value);
}

void PlayerInfo::AddCoins(int amount) {
    if (amount <= 0) return;
    // The sum is formed in 64 bits so that it cannot overflow before the cap: 2147483000 plus 1000
    // is stored as 2147483647.
    const int64_t sum = static_cast<int64_t>(coins) + amount;
    SetCoins(static_cast<int>(std::min<int64_t>(sum, INT_MAX)));
}

void PlayerInfo::SetBoostLife(int value) {
    boostLife = value;
    Settings::SetInt("BoostLife", value);
}

void PlayerInfo::SetBoostAnanas(int value) {
    boostAnanas = value;
    Settings::SetInt("BoostAnanas", value);
}

void PlayerInfo::SetBoostShield(int value) {
    boostShield = value;
    Settings::SetInt("BoostShield", value);
}

void PlayerInfo::SetBoostCheckPoint(int value) {
    boostCheckPoint = value;
    Settings::SetInt("BoostCheckPoint", value);
}

void PlayerInfo::BeginChanges() { Settings::Begin(); }

void PlayerInfo::CommitChanges() { Settings::Commit(); }

// Passes each field through its own setter, which leaves the value unchanged and writes it to the
// settings. The checkpoint stock is not among them because SetCheckPoint stores it on use.
void PlayerInfo::SavePlayerData() {
    SetBoostAnanas(boostAnanas);
    SetBoostLife(boostLife);
    SetBoostShield(boostShield);
}

int PlayerInfo::GetStars(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= stars.size()) return 0;
    const char c = stars[static_cast<size_t>(index)];
    // A character outside '0' to '3' counts as unplayed, so a damaged digit adds nothing to a sum
    // and can be replaced by a later result.
    return c >= '0' && c <= '3' ? c - '0' : 0;
}

void PlayerInfo::TrySetStars(int index, int starsNew) {
    // Only a star count fits one digit; outside the text there is no level.
    if (index < 0 || static_cast<size_t>(index) >= stars.size() || starsNew > 3) return;
    const int old = GetStars(index);
    // Also turns away negative counts, since the old value is at least 0.
    if (starsNew <= old) return;
    stars[static_cast<size_t>(index)] = static_cast<char>('0' + starsNew);
    Settings::SetString("Stars", stars);
    // Only the gain is added: going from 1 star to 3 adds 2.
    totalStars += starsNew - old;
}

int PlayerInfo::GetTotalStars() const { return SumStars(); }

// Adds the stars of levels 1 to currentLevel, not of the whole text. With currentLevel 3 and a
// text starting "3213", the result is 6 and the fourth digit is left out.
int PlayerInfo::SumStars() const {
    int sum = 0;
    for (int i = 0; i < currentLevel; ++i) {
        if (static_cast<size_t>(i) >= stars.size()) break;  // the rest read as 0
        sum += GetStars(i);
    }
    return sum;
}

// The exact comparison works because the value comes from a small stored integer or from Rate, and
// 1 has an exact float form.
bool PlayerInfo::RatedGame() const { return ratedGame == 1.0f; }

void PlayerInfo::Rate() {
    ratedGame = 1.0f;
    Settings::SetInt("RatedGame", 1);
}

bool PlayerInfo::FirstLevelTutorialCompleted() const { return firstLevelTutorial == 1; }

void PlayerInfo::FinishFirstLevelTutorial() {
    firstLevelTutorial = 1;
    Settings::SetInt("FirstLevelTutorial", 1);
}

void PlayerInfo::SetCheckPoint(float x, float y) {
    checkPointLevel = PlayingLevel();
    checkPointX = x;
    checkPointY = y;
    WriteCheckPoint();
    // The stock is stored at once and stops at 0. Whether a boost is left is not checked here, so
    // a call with none still sets the checkpoint.
    SetBoostCheckPoint(std::max(0, boostCheckPoint - 1));
}

void PlayerInfo::ClearCheckPoint() {
    // Level 0 alone makes the checkpoint void; the old coordinates remain in the fields and in the
    // stored text.
    checkPointLevel = 0;
    WriteCheckPoint();
}

bool PlayerInfo::CheckPointExists() const {
    // Level 0 is "none", also outside a level where the playing level is 0.
    return checkPointLevel != 0 && checkPointLevel == PlayingLevel();
}

void PlayerInfo::WriteCheckPoint() {
    Settings::SetString("CheckPoint", FormatCheckPoint(checkPointX, checkPointY, checkPointLevel));
}

// Position 1.5, 2.25 in level 12 becomes "1.5#2.25#12", the layout ParseCheckPoint splits at its
// first two '#' signs.
std::string PlayerInfo::FormatCheckPoint(float x, float y, int level) {
    std::string out;
    AppendFloat(out, x);
    out += '#';
    AppendFloat(out, y);
    out += '#';
    out += std::to_string(level);
    return out;
}

bool PlayerInfo::ParseCheckPoint(const std::string& text, float& x, float& y, int& level) {
    // The outputs are reset first and the parts are parsed into locals, so a failure in any part
    // leaves zeros and never a half-read checkpoint.
    x = y = 0.0f;
    level = 0;
    const size_t a = text.find('#');
    // A missing first '#' carries npos over to b, so the one test below covers both separators.
    const size_t b = a == std::string::npos ? a : text.find('#', a + 1);
    if (b == std::string::npos) return false;
    const std::string_view s(text);
    float px = 0.0f, py = 0.0f;
    int pl = 0;
    // For "1.5#2.25#12", a is 3 and b is 8, which leaves "12" as the level. A third '#' would fall
    // into this part and fail the test that the number ends with the text.
    const std::string_view ls = s.substr(b + 1);
    auto [end, ec] = std::from_chars(ls.data(), ls.data() + ls.size(), pl);
    if (!ParseFloat(s.substr(0, a), px) || !ParseFloat(s.substr(a + 1, b - a - 1), py) || ls.empty() ||
        ec != std::errc() || end != ls.data() + ls.size() || pl < 0)
        return false;
    x = px;
    y = py;
    level = pl;
    return true;
}

}  // namespace hop
