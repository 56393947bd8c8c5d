// One hive's contents as its text file holds them: keys, values, case folding, reading and writing.

#pragma once

#include "platform/system/key_store.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::inline system::keystore {

// The contents of one hive as its file holds them. Keys and values are looked up by their
// case-folded names and keep the spelling they were first written with.
struct StoredValue {
    std::string name;
    KeyValue value;
};

struct StoredKey {
    std::string path;                          // backslash-separated, no empty segments
    std::map<std::string, StoredValue> values; // by folded value name
};

using HiveContents = std::map<std::string, StoredKey>; // by folded key path

// ASCII case folding, as key and value names compare without regard to case.
std::string FoldCase(std::string_view text);

// A key path with empty segments (leading, trailing or doubled backslashes) removed, or nothing
// when it holds a control character, which no key name may.
std::optional<std::string> NormalizeKeyPath(std::string_view path);

// Finds or creates the key at a normalized path, creating its ancestors too, so that a key never
// exists without its parents.
StoredKey& EnsureKey(HiveContents& hive, const std::string& path);

// Reads a hive file's text. Lines that do not parse are skipped, so a damaged or hand-edited file
// yields whatever it still holds rather than an error.
HiveContents ParseHive(std::string_view text);

// The text of a hive file; ParseHive(FormatHive(h)) gives h back.
std::string FormatHive(const HiveContents& hive);

} // namespace platform::inline system::keystore
