#pragma once

// The bodies of the fuzz targets. Each reads one input and returns 0; anything else that goes wrong in it
// (a crash, a sanitizer report, an exception that is not the reader's own) is a finding. The libFuzzer
// binaries call them, and the replay test runs every kept input through them.

#include <cstddef>
#include <cstdint>

namespace formloom::fuzz {

namespace xaml_reader {
// Any text through the XAML reader, as an object tree or as a resource dictionary, and what it made
// through the writer.
int FuzzOne(const std::uint8_t* data, std::size_t size);
} // namespace xaml_reader

namespace xml_stores {
// The first byte picks the store (window state, precision per unit, web addresses, attribute-dialog
// register); the rest is its file.
int FuzzOne(const std::uint8_t* data, std::size_t size);
} // namespace xml_stores

namespace expression {
// The text through the host's expression parser, and typed and committed in a length box.
int FuzzOne(const std::uint8_t* data, std::size_t size);
} // namespace expression

namespace item_records {
// The bytes as a few legacy item records with their blocks, built into a mask, then set-state calls and
// queries, then the mask destroyed.
int FuzzOne(const std::uint8_t* data, std::size_t size);
} // namespace item_records

} // namespace formloom::fuzz
