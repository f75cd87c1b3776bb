// PopMessage: the message boxes of every scene, drawn over everything
// else: a confirm box (title, text, one button), a yes/no box and a
// loading panel. One static call opens a box; the box object is made from
// the template "PopMessage/PopMessageCanvas" on first use in each scene.
#pragma once

#include <functional>
#include <string>

class PopMessage {
public:
    // Three distinct kinds of answer callbacks, each taking nothing.
    struct ConfirmCallBack : std::function<void()> { using std::function<void()>::function; };
    struct YesCallBack : std::function<void()> { using std::function<void()>::function; };
    struct NoCallBack : std::function<void()> { using std::function<void()>::function; };

    static void ConfirmMessage(const std::string& p_Title, const std::string& p_Text);
    static void ConfirmMessage(const std::string& p_Title, const std::string& p_Text,
                               ConfirmCallBack p_confirmCallBack);
    static void YesNoMessage(const std::string& p_Title, const std::string& p_descript, YesCallBack p_yesCallBack,
                             NoCallBack p_noCallBack);
    static void OpenLoading();
    static void CloseLoading();
    // The confirm or the yes/no box of this scene is up.
    static bool IsAnyShown();
};
