#pragma once

#include "game/songs/block_chart.h"
#include "game/songs/song_manger.h"
#include "tests/songs/baked_server.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace kestrune {

/// A shipped song of one steady tempo.
struct BakedTempo {
    std::string title;
    std::string music; ///< the path of its music
    double bpm;        ///< as the song list gives it
};

/// Read from the catalogue, which must be loaded.
inline std::vector<BakedTempo> bakedSteadySongs()
{
    std::vector<BakedTempo> songs;
    for (const SongModel* song : SongManger::getInstance()->getSongList()) {
        if (song->getItemType() != itemType::Song) continue;
        const int id = song->getID();
        const std::string chart = fmt::format("song/{}_n.mc", id);
        if (SongManger::getInstance()->isNewSongJson(id)) {
            const bool fetched = song->getIsDownload() && id > 1303;
            const BlockChart blocks =
                readBlockChart(files::read(fetched ? bakedServerFile(chart) : chart).value_or(""));
            if (std::ranges::any_of(blocks.blocks, [](const auto& block) { return block->getBlockSurplusNum() != 0; }))
                continue;
        }
        const std::string music = musicFileName(id);
        songs.push_back({song->getTrueName(),
                         song->getIsDownload() ? bakedServerFile("mp3/" + music) : files::fullPath("cv/" + music),
                         song->getBPM()});
    }
    return songs;
}

/// Within a thousandth of the listed tempo, of its double or of its half.
inline bool isListedTempo(double measured, double listed)
{
    return std::ranges::any_of(std::array{0.5, 1.0, 2.0},
                               [&](double times) { return std::abs(measured / (listed * times) - 1) <= 0.001; });
}

} // namespace kestrune
