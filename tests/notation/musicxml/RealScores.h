#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace velmora::notation {

/// Every MusicXML file under the folder that VELMORA_SCORES names; none without it.
inline std::vector<std::filesystem::path> realScores()
{
    std::vector<std::filesystem::path> files;
    if (const char* folder = std::getenv("VELMORA_SCORES"); folder && *folder)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".musicxml" || entry.path().extension() == ".xml")
                files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

} // namespace velmora::notation
