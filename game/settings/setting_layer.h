#pragma once

#include "game/settings/setting_rows.h"
#include "game/ui/dialog.h"

namespace kestrune {

class ProfileHeader;
class ScrollView;
class SettingItem;

/// The settings page: the player's card, then a list of rows for sound, vibration, language, the rhythm offset, the
/// account, the policies and the version. The top bar's gear opens it; only its close button closes it.
class SettingLayer : public Dialog {
public:
    using Callback = std::function<void(Object*)>;
    static constexpr float listBottom = 120;

    static SettingLayer* create() { return make<SettingLayer>(); }
    SettingLayer();

    void setHpCallback(Callback callback) { mHpCallback = std::move(callback); }
    void setLanguageCallback(Callback callback) { mLanguageCallback = std::move(callback); }

    void updateProfile();
    void updateCountry();
    void addItemAc(Node& row);

    void clickSoundBtn(Object* sender);
    void clickVibrateBtn(Object* sender);
    void clickLanguageBtn(Object* sender);
    void clickRhythmCalibrationBtn(Object* sender);
    void clickJpNextOneBtn(Object* sender);
    void clickFacebookBtn(Object* sender);

    SettingItem* getRow(SettingRowKind kind) const;

protected:
    void initView() override;

private:
    // setting_layer.cpp: the page
    void addCloseButton(float notch);
    bool addVipCard(float notch);
    void addList(float height);
    // setting_layer_rows.cpp: the rows and what they do
    SettingItem* createRow(SettingRowKind kind);
    void onRowTapped(SettingRowKind kind);
    static void openPage(const std::string& address);

    Callback mHpCallback;
    Callback mLanguageCallback;
    ProfileHeader* mHeader = nullptr;
    ScrollView* mScrollView = nullptr;
    std::vector<std::pair<SettingRowKind, SettingItem*>> mRows;
};

} // namespace kestrune
