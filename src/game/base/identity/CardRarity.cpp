/*
 * Sorts a rarity value into three runs of four consecutive numbers, plain from 1, new from 1337
 * and duplicate from 3333, and moves between them by its place in the run, which values such as
 * Ally or All don't have.
 */
#include "game/base/identity/CardRarity.h"

#include "game/base/DevLog.h"

namespace game {

namespace {

// The place of a value in the run of four that starts at `common`.
std::optional<int> RankFrom(CardRarity common, CardRarity value) {
    const int rank = static_cast<int>(value) - static_cast<int>(common);
    if (rank < 0 || rank >= std::ssize(kRarities)) return std::nullopt;
    return rank;
}

}  // namespace

std::optional<CardRarity> PlainRarity(CardRarity request) {
    for (CardRarity common : {CardRarity::Common, CardRarity::Common_New, CardRarity::Common_Duplicate})
        if (const auto rank = RankFrom(common, request)) return kRarities[*rank];
    return std::nullopt;
}

bool IsNewRequest(CardRarity request) {
    return RankFrom(CardRarity::Common_New, request).has_value();
}

bool IsDuplicateRequest(CardRarity request) {
    return RankFrom(CardRarity::Common_Duplicate, request).has_value();
}

CardRarity ToDuplicate(CardRarity rarity) {
    // Epic_New is 1339, so its rank is 2 and the result 3333 + 2, Epic_Duplicate. A request that
    // is already a duplicate matches neither run and ends in the error below.
    for (CardRarity common : {CardRarity::Common, CardRarity::Common_New})
        if (const auto rank = RankFrom(common, rarity))
            return static_cast<CardRarity>(static_cast<int>(CardRarity::Common_Duplicate) + *rank);
    Log::Error(fmt::format("ToDuplicate failed for CardRarity: {}, not a supported value.", EnumText(rarity)));
    return rarity;
}

std::string GetRarityString(CardRarity rarity) {
    // New and duplicate requests give NONE too, untranslated.
    if (!RankFrom(CardRarity::Common, rarity)) return "NONE";
    return Translate("rarity" + EnumText(rarity));
}

}  // namespace game
