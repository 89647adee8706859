#pragma once

// The cases of each check; docs/soak.md says what they prove.
namespace soak {

void CheckMonkey(int number);
void CheckEndlessPlay(int number);
void CheckMemory(int number);

void CheckKills(int number);
void CheckDecoding(int number);
void CheckMutatedPlay(int number);
void CheckDiskTrouble(int number);

// The short form plays less in each case.
inline bool isShortForm = false;

}  // namespace soak
