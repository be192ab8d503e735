/*
 * Finds fixtures in the tests' directory and reads whole files into strings, throwing when one
 * cannot be opened.
 */
#include "support/TestFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace velmora {

std::filesystem::path testFile(const std::filesystem::path& relativePath)
{
    // An absolute path would replace the directory, not extend it.
    return VELMORA_TEST_DIR / relativePath;
}

std::string contentsOf(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("Cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

} // namespace velmora
