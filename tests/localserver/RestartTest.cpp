#include "tests/localserver/GameClient.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* kSalt = "another29characterlongsaltxyz";

// The server program in a process of its own, which the test can kill outright.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& dataDir) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            throw std::runtime_error("no pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::vector<std::string> environment{std::string("STONEGENERALS_SALT=") + kSalt};
        for (char** entry = environ; *entry; ++entry) {
            environment.emplace_back(*entry);
        }
        std::vector<char*> envp;
        envp.reserve(environment.size() + 1);
        for (std::string& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        std::string program = LOCALSERVER_PROGRAM;
        std::string portFlag = "--port";
        std::string port = "0";
        std::string dirFlag = "--data-dir";
        std::string dir = dataDir;
        char* argv[] = {program.data(), portFlag.data(), port.data(), dirFlag.data(), dir.data(), nullptr};
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) {
            throw std::runtime_error("cannot start " + program);
        }
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        std::string line;
        char letter = 0;
        while (read(pipeEnds[0], &letter, 1) == 1 && letter != '\n') {
            line += letter;
        }
        close(pipeEnds[0]);
        const std::string prefix = "listening on ";
        if (line.rfind(prefix, 0) != 0) {
            throw std::runtime_error("the server said: " + line);
        }
        m_url = line.substr(prefix.size());
    }

    ~ServerProcess() { kill(); }

    void kill() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = 0;
        }
    }

    const std::string& url() const { return m_url; }

private:
    pid_t m_pid = 0;
    std::string m_url;
};

TEST(RestartTest, AKilledServerKeepsEveryAnsweredChange) {
    TempFolder folder;
    Json::Value cards;
    Json::Value info;
    std::string uid;
    std::string session;
    {
        ServerProcess server(folder.path("saves"));
        GameClient jack(server.url(), kSalt);
        jack.login("jack");
        ASSERT_EQ(jack.raw("method=User.setNewbie", {{"step", "0"},
                                                     {"country", "1"},
                                                     {"nickName", "Jack"},
                                                     {"session", jack.session()},
                                                     {"version", "2.00"}})["rc"]
                      .asInt(),
                  0);
        ASSERT_EQ(jack.call("User.setNewbie", {{"step", "1"}})["rc"].asInt(), 0);
        const Json::Value last = jack.bodyCall("Card.getAll");
        cards = last["user_cards"];
        info = last["user_info"];
        uid = jack.uid();
        session = jack.session();
        server.kill();
    }
    ServerProcess again(folder.path("saves"));
    // The session handed out before the kill is still good, and finds every change.
    GameClient resumed(again.url(), kSalt);
    resumed.setSession(session);
    const Json::Value now = resumed.bodyCall("Card.getAll");
    ASSERT_EQ(now["rc"].asInt(), 0);
    EXPECT_EQ(now["user_cards"], cards);
    EXPECT_EQ(now["user_info"]["newbie_step"], info["newbie_step"]);
    EXPECT_EQ(now["user_info"]["username"].asString(), "Jack");

    GameClient jack(again.url(), kSalt);
    jack.login("jack");
    EXPECT_EQ(jack.uid(), uid);
}

TEST(RestartTest, TheProgramNeedsTheSalt) {
    TempFolder folder;
    const std::string command = std::string("env -u STONEGENERALS_SALT ") + LOCALSERVER_PROGRAM + " --data-dir " +
                                folder.path("saves") + " > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
}

} // namespace
