#pragma once

#include "game/settings/country_list.h"
#include "game/ui/dialog.h"

namespace kestrune {

class kvoUITableView;
class TableViewCell;

/// One line of the country picker: a letter that heads a section, or a country with its flag, which a tap chooses.
class CountryItem : public Node {
public:
    static CountryItem* create(const std::string& name, const std::string& code);
    void initView();

    KESTRUNE_PROPERTY(std::string, CountryCode);
    KESTRUNE_PROPERTY(std::string, CountryName);

private:
    void choose() const;
};

/// The list of countries, in alphabetical order under their first letters. A choice becomes the player's country,
/// shown as a flag beside the name, and closes the picker.
class CountryDialog : public Dialog {
public:
    static CountryDialog* create() { return make<CountryDialog>(); }
    CountryDialog();

    void initView() override;
    void createTableView();
    void _cellProcess();
    void addOrUpdateItem(TableViewCell& cell, int index);
    void onClose();

private:
    CountryList mCountries;
    Sprite* mPanel = nullptr;
    kvoUITableView* mTable = nullptr;
};

} // namespace kestrune
