#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace kestrune::desktop {

/// When each lasting product was bought. Like a real store's records, it survives a wipe of the saved game.
class StoreLedger {
public:
    /// Reads purchases.json in the writable folder. A damaged file is moved aside.
    StoreLedger();

    /// In seconds since 1970; 0 for a product that was never bought.
    std::int64_t boughtAt(const std::string& productId) const;
    /// False, and nothing changes, when the file cannot be written.
    bool record(const std::string& productId, std::int64_t seconds);

private:
    std::string mPath;
    std::map<std::string, std::int64_t> mBoughtAt;
};

} // namespace kestrune::desktop
