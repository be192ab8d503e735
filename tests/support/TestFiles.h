#pragma once

#include <filesystem>
#include <string>

namespace velmora {

/// A fixture, by its path inside tests/.
std::filesystem::path testFile(const std::filesystem::path& relativePath);

std::string contentsOf(const std::filesystem::path& file);

} // namespace velmora
