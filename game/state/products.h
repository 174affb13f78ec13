/*
 * Holds constant arrays, inline so that every source file which includes them shares one object of
 * each; == between two of them compares addresses, not text.
 */
#pragma once

/// The store's lasting products.
namespace kestrune::product {

inline constexpr char removeAds[] = "remove_ads";
inline constexpr char vipWeek[] = "kestrune_vip_7d";
inline constexpr char songPack[] = "quenvoril_musicbundle_299";
inline constexpr char dizade2010Pack[] = "dizade2010package";
inline constexpr char quarterPack[] = "dideredoropackage";
inline constexpr char xmasPack[] = "kr_xmas_package";
inline constexpr char battlePass[] = "kr_battlepass_1";
inline constexpr char passCard[] = "kr_pass_quenvoril799";

} // namespace kestrune::product
