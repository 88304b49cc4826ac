#include "game/core/CustomVar.h"

#include "engine/app/Engine.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <optional>
#include <string_view>

namespace game {
namespace {

constexpr int kMostCoins = std::numeric_limits<int>::max();

Store& store() {
    return Engine::get().store();
}

int readWithin(const std::string& key, int fallback, int least, int most) {
    return std::clamp(store().getInt(key, fallback), least, most);
}

// The keys that carry numbers start with these.
constexpr std::string_view kPurchaseKey = "statusPurchase";
constexpr std::string_view kToyKey = "ToyScene";
constexpr std::string_view kToyCountKey = "JumlahToyScene";

std::string purchaseKey(int item) {
    return fmt::format("{}{}", kPurchaseKey, item);
}

std::string toyKey(ActivityNumber activity, int toy) {
    return fmt::format("{}{}-{}", kToyKey, static_cast<int>(activity), toy);
}

std::string toyCountKey(ActivityNumber activity) {
    return fmt::format("{}{}", kToyCountKey, static_cast<int>(activity));
}

struct DateField {
    const char* key;
    int value;
};

std::array<DateField, 3> today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {{{SavedKey::kBonusYear, local.tm_year + 1900},
             {SavedKey::kBonusMonth, local.tm_mon + 1},
             {SavedKey::kBonusDay, local.tm_mday}}};
}

/// Whether `text` starts with `prefix` and then a number, and what is left after it.
std::optional<std::string_view> afterNumber(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return std::nullopt;
    text.remove_prefix(prefix.size());
    const auto digits = std::min(text.find_first_not_of("0123456789"), text.size());
    if (digits == 0)
        return std::nullopt;
    return text.substr(digits);
}

} // namespace

bool CustomVar::isSavedKey(std::string_view key) {
    if (std::ranges::find(SavedKey::kNamed, key) != SavedKey::kNamed.end())
        return true;
    const auto toy = afterNumber(key, kToyKey);
    const auto toyNumber = toy && toy->starts_with('-') ? afterNumber(*toy, "-") : std::nullopt;
    return afterNumber(key, kPurchaseKey) == "" || afterNumber(key, kToyCountKey) == "" || toyNumber == "";
}

void CustomVar::loadCoins() {
    jumlahKoin = readWithin(SavedKey::kCoins, 0, 0, kMostCoins);
}

void CustomVar::saveCoins() {
    store().setInt(SavedKey::kCoins, jumlahKoin);
}

void CustomVar::addCoins(int amount) {
    jumlahKoin = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{jumlahKoin} + amount, 0, kMostCoins));
    saveCoins();
}

void CustomVar::loadBabyCount() {
    jumlahChara = readWithin(SavedKey::kBabies, 2, 2, kMostBabies);
}

void CustomVar::saveBabyCount(int babies) {
    store().setInt(SavedKey::kBabies, babies);
}

void CustomVar::loadPurchases() {
    for (int item = 0; item < kShopItems; ++item)
        statusPurchase[item] = PurchaseStatus{readWithin(purchaseKey(item), static_cast<int>(statusPurchase[item]), 0,
                                                         static_cast<int>(PurchaseStatus::InUse))};
}

void CustomVar::savePurchases() {
    for (int item = 0; item < kShopItems; ++item)
        store().setInt(purchaseKey(item), static_cast<int>(statusPurchase[item]));
}

std::optional<int> CustomVar::itemInUse(ShopItemGroup group) {
    for (int index = 0; index < group.count; ++index)
        if (statusPurchase[group.first + index] == PurchaseStatus::InUse)
            return index;
    return std::nullopt;
}

void CustomVar::loadWheelSegment() {
    randomHadiahTerakhir = readWithin(SavedKey::kWheelSegment, 0, 0, 7);
}

void CustomVar::saveWheelSegment() {
    store().setInt(SavedKey::kWheelSegment, randomHadiahTerakhir);
}

int CustomVar::getGiftCycle() {
    // Leaves room to count one more day.
    return std::min(store().getInt(SavedKey::kGiftCycle, 0), std::numeric_limits<int>::max() - 1);
}

void CustomVar::setGiftCycle(int place) {
    store().setInt(SavedKey::kGiftCycle, place);
}

void CustomVar::setBahasa(LanguageId language) {
    store().setInt(SavedKey::kLanguage, static_cast<int>(language));
}

LanguageId CustomVar::getBahasa() {
    return LanguageId{store().getInt(SavedKey::kLanguage, 0)};
}

bool CustomVar::isDailyBonus() {
    return std::ranges::any_of(today(), [](DateField field) { return store().getInt(field.key, 0) != field.value; });
}

void CustomVar::takeDailyBonus() {
    for (const auto [key, value] : today())
        store().setInt(key, value);
}

void CustomVar::setUnlockToy(ActivityNumber activity, int toy) {
    store().setBool(toyKey(activity, toy), true);
}

bool CustomVar::getUnlockToy(ActivityNumber activity, int toy) {
    return store().getBool(toyKey(activity, toy), false);
}

void CustomVar::setJumlahUnlock(ActivityNumber activity, int count) {
    store().setInt(toyCountKey(activity), count);
}

int CustomVar::getJumlahUnlock(ActivityNumber activity) {
    return readWithin(toyCountKey(activity), 0, 0, giftToysFor(activity));
}

} // namespace game
