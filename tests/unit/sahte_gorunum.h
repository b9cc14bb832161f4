// A web view without a window: binding calls go through the real binding
// table and their reply scripts are collected at once.
#pragma once

#include "platform/webview.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace tanzo::test {

class SahteGorunum : public WebView {
public:
    Tutamac Window() override { return nullptr; }
    void Init(const std::string&) override {}
    void Eval(const std::string& betik) override { yanitlar.push_back(betik); }
    void Navigate(const std::string&) override {}
    void SetHtml(const std::string& belge) override { this->belge = belge; }
    void SetTitle(const std::string&) override {}
    void SetSize(int, int, Ipucu) override {}
    void Dispatch(std::function<void()> islev) override { islev(); }
    void Run() override {}
    void Terminate() override {}
    void Destroy() override {}

    // Calls a binding as the page does (call id 7); answers its reply script.
    std::string cagir(const std::string& ad, const nlohmann::json& argumanlar)
    {
        yanitlar.clear();
        sayfaMesaji(nlohmann::json{{"id", 7}, {"method", ad}, {"params", argumanlar}}.dump());
        return yanitlar.empty() ? "" : yanitlar.back();
    }

    std::string belge;
    std::vector<std::string> yanitlar;
};

}  // namespace tanzo::test
