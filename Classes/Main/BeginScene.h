#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <optional>
#include <string>

class CommDlg;
class DefaultRealm;
class RealmSelect;
struct CommDlgRet;
struct RealmSelectRet;

enum enUpdateLanguageBagState {
    enUpdateLanguageBagNotChecked = 0,
    enUpdateLanguageBagSent = 1,
    enUpdateLanguageBagOver = 2,
};

/// The first scene: finds the game server, checks the language bag, offers the realms and, once the player enters,
/// loads the game's sheets and sounds one group a frame before handing over to the main scene.
class BeginScene : public engine::Layer {
public:
    /// Loading step after which the main scene may take over.
    static constexpr int kLastLoadStep = 47;
    static constexpr int kEnterMenuTag = 110;

    static engine::Ref<engine::Scene> scene();

    BeginScene();
    ~BeginScene() override;

    void cbEnterGame();
    void cbRealm();
    void cbBtRealm();
    void cbRealmSelect(const RealmSelectRet& ret);
    void cb1CommDlg(const CommDlgRet& ret);
    void updateLanguageBag();

    int loadStep() const { return m_iLoadIdx; }
    int languageBagState() const { return m_updateLanguageBagState; }
    engine::ProgressBar* progressBar() const { return m_pProgress.get(); }

protected:
    void onEnter() override;
    void onExit() override;
    void update(float elapsed) override;
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return false; }

private:
    void checkLanguageVersion();
    void showConnectingDlg();
    void showRetryDlg();
    void showRealmBox(int realm, bool slideIn);
    void finishLoading(int status);
    /// After the retry dialog's own search: the realm list if it was missing, and the protocol on the chosen realm.
    void backToChosenRealm();
    /// Finds the servers again and fetches the bag, for a failure that the retry dialog did not search after.
    void recoverServers();
    void keepBagVersion();

    int m_iLoadIdx = 0;
    engine::Ref<engine::ProgressBar> m_pProgress;
    engine::Ref<engine::Sprite> m_pBarFrame;
    int m_updateLanguageBagState = enUpdateLanguageBagNotChecked;
    engine::Ref<CommDlg> m_pCommDlg;
    engine::Ref<RealmSelect> m_pRealmSelect;
    engine::Ref<DefaultRealm> m_pDefaultRealm;
    /// The server's bag version, stored once a download of that bag has succeeded.
    std::optional<std::string> m_pendingVersion;
};

/// The loading step's sheet or sound: one group a frame.
void loadResourceGroup(int step);
