#pragma once

#include "game/Prelude.h"

// The XML form of saved records, driven by their descriptions. A record is an element named after its class,
// with one child per field; an absent field is left out. Reading keeps the record's own value for whatever the
// text lacks and skips what the record does not know. Entities are never expanded.
namespace game::XmlUtility {

enum class ReadResult {
    Complete,
    // Some fields or entries could not be read and hold their defaults, or a dictionary broke off, which has
    // been logged. Everything else was read.
    Partial,
    // The record may be half filled, and should be thrown away.
    Unreadable,
};

// A field that could not be read, or whose value the checks refused; it holds its default instead. The path
// runs from the record down, as in "dynamicHealth.minimumHealth" or "towers[Spot3].level".
struct DamagedField {
    std::string path;
    std::string reason;
};

struct ReadOptions {
    // The date fields, by name, that record something that has happened. Such a date after `latestDate` is
    // refused; dates still to come, such as an end, are not.
    std::span<const std::string_view> pastMoments;
    std::optional<DateTime> latestDate;
    // Receives the fields that took their default.
    std::vector<DamagedField>* damaged = nullptr;
};

// UTF-8 with a byte-order mark. Throws for a record that has no XML form.
std::string Write(Value record);
// Besides what the text cannot express, refuses numbers that are not finite, amounts below zero, and moments
// past the options' latest date.
ReadResult Read(std::string_view xml, Value record, const ReadOptions& options = {});

}  // namespace game::XmlUtility
