#pragma once

#include "engine/Layer.h"

#include <string>

class CommDlg;
class NickNameDlg;
class ShowSelCountry;
struct CommDlgRet;
struct ShowSelCtryRet;

/// A new player's first screen: the choice of a kingdom by its leader, its confirmation, the nickname, and the
/// report of both to the server.
class NewbieLayer : public engine::Layer {
public:
    static constexpr int kDarkTag = 4112;
    static constexpr int kMenuTag = 4113;
    static constexpr int kFirstButtonTag = 4097;

    void show();
    void btnCallback(int tag);
    void cbShowSelCtry(const ShowSelCtryRet& ret);
    void cbGetNickName(NickNameDlg& dialog);
    void cbCommDlg(const CommDlgRet& ret);

    int kingdom() const { return m_country; }
    ShowSelCountry* confirmation() const { return m_pSelCountry.get(); }
    NickNameDlg* nicknameDialog() const { return m_pNickName.get(); }
    CommDlg* dialog() const { return m_pCommDlg.get(); }

protected:
    void update(float elapsed) override;
    void onExit() override;

private:
    void sendNewbie();
    void showConnecting();

    int m_country = 0;
    engine::Ref<ShowSelCountry> m_pSelCountry;
    engine::Ref<NickNameDlg> m_pNickName;
    engine::Ref<CommDlg> m_pCommDlg;
    std::string m_nickName;
};
