#pragma once

#include <string>
#include <string_view>

// The cases of each check; docs/soak.md says what they prove.
namespace soak {

void CheckMonkey(int number);
void CheckEndlessPlay(int number);
void CheckMemory(int number);
void CheckWindowMemory(int number);

void CheckKills(int number);
void CheckPlayedKills(int number);
void CheckDecoding(int number);
void CheckMutatedPlay(int number);
void CheckDiskTrouble(int number);
void CheckSecrets(int number);
void CheckFields(int number);
void CheckAmounts(int number);
void CheckClock(int number);
void CheckPlantedLinks(int number);
void CheckRecordParsing(int number);
void CheckBadValues(int number);

class SaveCopy;
// Both throw when a number shown or saved is not a number or is infinite.
void ExpectFinite(const std::string& text, std::string_view where);
void ExpectFiniteSave(const SaveCopy& copy);

// The short form plays less in each case.
inline bool isShortForm = false;

}  // namespace soak
