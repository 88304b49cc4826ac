#pragma once

#include "game/core/Prelude.h"

#include <array>
#include <optional>
#include <vector>

namespace game {

/// Which of the four babies, 0 to 3. Pictures and sounds number them from 1.
using CharaIndex = int;
/// A baby's place in the day's line-up: its chair, carpet, cradle and turn in the bath.
using CharaSlot = int;

inline constexpr int kMostBabies = 4;
inline constexpr int kShopItems = 22;

enum class PurchaseStatus { NotPurchased, Owned, InUse };
enum class ActivityNumber { Reception = 1, PlayRoom, Lunch, Nap, NappyChange, Bath, GoingHome };
/// The result dialog that announces the next activity.
enum class ActivityDialog { PlayTime = 1, HaveLunch, TakeANap, TakeABath, GoHome };
enum class NapRequest { None = -1, Rock = 0, Milk = 2, MilkAgain = 3, Diaper = 4 };
enum class BathTask { None = -1, EarCleaning, NailCutting, ToothBrushing };

/// The two requests of the nap that a bottle meets.
constexpr bool isMilk(NapRequest request) {
    return request == NapRequest::Milk || request == NapRequest::MilkAgain;
}

/// A run of shop items.
struct ShopItemGroup {
    int first;
    int count;

    constexpr bool holds(int item) const { return item >= first && item < first + count; }
};
inline constexpr ShopItemGroup kRooms{0, 3};
inline constexpr ShopItemGroup kToys{3, 7};
inline constexpr ShopItemGroup kCarpets{10, 3};
inline constexpr ShopItemGroup kBathtubs{13, 3};
inline constexpr ShopItemGroup kCradles{16, 3};
inline constexpr ShopItemGroup kChairs{19, 3};

/// A new player uses the first item of every group but the toys.
inline constexpr auto kFirstStatuses = [] {
    std::array<PurchaseStatus, kShopItems> statuses{};
    for (const ShopItemGroup group : {kRooms, kCarpets, kBathtubs, kCradles, kChairs})
        statuses[group.first] = PurchaseStatus::InUse;
    return statuses;
}();

/// The keys of the saved progress that carry no number. Each is spelled here alone, and the code that reads or writes
/// one names it from here; `kNamed` lists them all, for `CustomVar::isSavedKey`. The keys with a number are made in
/// CustomVar.cpp, which alone reads and writes them.
struct SavedKey {
    static constexpr const char* kCoins = "jumlahKoin";
    static constexpr const char* kBabies = "jumlahChara";
    static constexpr const char* kLanguage = "Language";
    /// The local date on which the daily bonus was taken last.
    static constexpr const char* kBonusYear = "Y";
    static constexpr const char* kBonusMonth = "M";
    static constexpr const char* kBonusDay = "D";
    static constexpr const char* kGiftCycle = "COUNT_GIFT";
    static constexpr const char* kWheelSegment = "randomHadiahTerakhir";
    static constexpr const char* kTestMode = "testMode";
    static constexpr const char* kEffects = "EFFECT";
    static constexpr const char* kMusic = "MUSIC";
    /// The installation is still to be reported.
    static constexpr const char* kInstallReportDue = "f_st";

    static constexpr std::array kNamed{kCoins,      kBabies,   kLanguage,  kBonusYear,
                                       kBonusMonth, kBonusDay, kGiftCycle, kWheelSegment,
                                       kTestMode,   kEffects,  kMusic,     kInstallReportDue};
};

/// What outlives a screen: the day's state in memory, the saved progress, and the catalogue of the babies' pictures.
/// Saved numbers are brought into their range as they are read.
/// Part of the platform's surface: the game's outward interface, which the app's Java part or a later screen may
/// call. A call here that nothing in the game calls yet belongs to it, and stays.
class CustomVar {
public:
    // Copies of saved values. A screen loads the ones it needs while it is set up.

    /// The coin balance.
    static inline int jumlahKoin = 0;
    /// The number of babies in the day, 2 to 4.
    static inline int jumlahChara = 2;
    static inline std::array<PurchaseStatus, kShopItems> statusPurchase = kFirstStatuses;
    /// The wheel segment won last.
    static inline int randomHadiahTerakhir = -1;

    /// The price of each shop item.
    static constexpr std::array<int, kShopItems> jumlahKoinPurchase{
        0, 250, 650, 50, 50, 80, 100, 150, 250, 200, 0, 100, 250, 0, 150, 300, 0, 300, 450, 0, 150, 400};
    /// What one collected coin adds to the balance.
    static constexpr int tambahanKoin = 5;

    /// The day's line-up: the baby on each slot.
    static inline std::array<CharaIndex, kMostBabies> randomChara{0, 1, 2, 3};
    /// Screens show native ads in their scenery instead of the banner.
    static inline bool _isIndonesia = false;
    /// The other app to open after the parents' gate; -1 for none.
    static inline int selectedApp = 0;

    // The nap, which is built again after each nappy change. After `openScene`, which lunch and the nappy change set
    // for the nap's screen, come the books of its requests: in the nap only `NapRequests` reads and writes them, the
    // nappy change reads whose nappy it is and says when it is done, and the game empties the lists at launch.

    /// The nap is entered fresh.
    static inline bool openScene = true;
    /// The baby whose request is active.
    static inline CharaSlot rChara = 1;
    /// The active request.
    static inline NapRequest hasilRandom = NapRequest::None;
    /// The positions, counted from 1, drawn last from the list of babies and from that baby's list of requests.
    static inline int lastRandomChara = -1;
    static inline int lastRandomReq = -1;
    /// The babies that still have requests.
    static inline std::vector<CharaSlot> ArrayCharaRandom;
    /// The requests still to come, by slot.
    static inline std::array<std::vector<NapRequest>, kMostBabies> ArrayReqRandom;
    /// The requests met, by slot.
    static inline std::array<int, kMostBabies> indexChara{};
    /// The number of babies with no request left.
    static inline int indexCharaHilang = 0;
    /// A nappy change has just been finished.
    static inline bool habisdariPopok = false;

    // The bath, which is built again for each baby and after each side task.

    /// The baby being bathed.
    static inline CharaSlot idxCharaMandi = 2;
    /// The number of babies still to bathe.
    static inline int jumlahCharaMandi = 0;
    /// A side task has just been finished.
    static inline bool habisReqMandi = false;
    /// The side task asked for last.
    static inline BathTask randomTerakhir = BathTask::None;

    // Saved progress.

    static void loadCoins();
    static void saveCoins();
    /// Changes the balance, which stays between 0 and the largest int, and saves it.
    static void addCoins(int amount);
    static void loadBabyCount();
    /// Leaves `jumlahChara` alone: the next activity loads it.
    static void saveBabyCount(int babies);
    static void loadPurchases();
    static void savePurchases();
    /// Which of the group's items, counted from 0, is the first in use.
    static std::optional<int> itemInUse(ShopItemGroup group);
    static void loadWheelSegment();
    static void saveWheelSegment();
    /// The place in the cycle of days between gifts, 0 to 3. Any other number is a day without one.
    static int getGiftCycle();
    static void setGiftCycle(int place);

    /// Whether the game keeps `key` in the store: one of the keys of the game's saved progress, whoever reads it.
    static bool isSavedKey(std::string_view key);

    /// The language.
    static void setBahasa(LanguageId language);
    static LanguageId getBahasa();
    /// True until the bonus has been taken on today's local date.
    static bool isDailyBonus();
    static void takeDailyBonus();
    static void setUnlockToy(ActivityNumber activity, int toy);
    static bool getUnlockToy(ActivityNumber activity, int toy);
    /// The number of gift toys given for an activity.
    static void setJumlahUnlock(ActivityNumber activity, int count);
    static int getJumlahUnlock(ActivityNumber activity);
    /// The number of gift toys that there are for an activity.
    static constexpr int giftToysFor(ActivityNumber activity) { return activity == ActivityNumber::PlayRoom ? 7 : 9; }

    // The catalogue. A baby or a dialog that does not exist has no frame and no animation. Each animation is one pass.

    static FrameRef getSpriteFrameChara(CharaIndex baby) { return still(Pose::Idle, baby); }
    static std::optional<Action> getAnimasiCharaIdle(CharaIndex baby) { return animation(Pose::Idle, baby); }
    /// The baby's mother.
    static FrameRef getSpriteFrameCharaMomi(CharaIndex baby) { return still(Pose::Mother, baby); }
    static std::optional<Action> getAnimasiCharaMomi(CharaIndex baby) { return animation(Pose::Mother, baby); }
    /// Sulking.
    static FrameRef getSpriteFrameCharaSebel(CharaIndex baby) { return still(Pose::Sulky, baby, 4); }
    static std::optional<Action> getAnimasiCharaSebel(CharaIndex baby) { return animation(Pose::Sulky, baby); }
    /// The head, crying.
    static FrameRef getSpriteFrameCharaMewek(CharaIndex baby) { return still(Pose::Crying, baby); }
    static std::optional<Action> getAnimateCharaMewek(CharaIndex baby) { return animation(Pose::Crying, baby); }
    /// The head, laughing.
    static FrameRef getSpriteFrameCharaNgekek(CharaIndex baby) { return still(Pose::Laughing, baby); }
    static std::optional<Action> getAnimateCharaNgekek(CharaIndex baby) { return animation(Pose::Laughing, baby); }
    /// The head, blinking.
    static FrameRef getSpriteFrameCharaKepalaIdle(CharaIndex baby) { return still(Pose::HeadIdle, baby); }
    static std::optional<Action> getAnimateCharaKepalaIdle(CharaIndex baby) { return animation(Pose::HeadIdle, baby); }
    /// The head, angry.
    static FrameRef getSpriteFrameCharaKepalaMarah(CharaIndex baby) { return still(Pose::HeadAngry, baby); }
    static std::optional<Action> getAnimateCharaKepalaMarah(CharaIndex baby) {
        return animation(Pose::HeadAngry, baby);
    }
    static FrameRef getDialogSpriteFrame(ActivityDialog dialog);
    static std::optional<Action> getAnimateDialog(ActivityDialog dialog);

    enum class Pose { Idle, Sulky, Mother, Crying, Laughing, HeadIdle, HeadAngry };

private:
    static FrameRef still(Pose pose, CharaIndex baby, int number = 1);
    static std::optional<Action> animation(Pose pose, CharaIndex baby);
};

} // namespace game
