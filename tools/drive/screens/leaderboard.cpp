#include "engine/net/http.h"
#include "game/home/level_layer.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

/// The older page opens only from the answer to a request that nothing sends: hand it one.
void openOlderBoard(Driver&)
{
    constexpr char reply[] = R"({"serverCode":1,"list":[)"
                             R"({"uid":"a1","country":"FR","name":"Maelle","score":9120,"type":0},)"
                             R"({"uid":"b2","country":"JP","name":"Haruto","score":8450,"type":0},)"
                             R"({"uid":"c3","country":"BR","name":"Lucas","score":7310,"type":0}]})";
    LevelLayer::onHttpRequestCompleted({.succeeded = true, .status = 200, .body = reply});
}

const ScreenList screens{
    {"RankDialog", openOlderBoard},
};

} // namespace
} // namespace kestrune
