// Showing an exported file: the file manager's ShowItems on a private session
// bus, answered by a stand-in file manager of the test's own.
#include "platform/platform.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace tanzo {
namespace {

// GLib checks incoming calls against this description, so only a ShowItems call with a string
// array and a string reaches the handler.
const char* const kArayuz = R"(<node><interface name="org.freedesktop.FileManager1">
  <method name="ShowItems"><arg type="as" direction="in"/><arg type="s" direction="in"/></method>
</interface></node>)";

struct OzelYol {
    std::string adres;
    long pid = 0;
    // The daemon has forked away and outlives its starter, so it is ended by pid, also when an
    // assertion leaves the test early. The guard matters because kill with pid 0 would signal the
    // test's own process group.
    ~OzelYol()
    {
        if (pid > 0) kill(static_cast<pid_t>(pid), SIGTERM);
    }
};

// A session bus of the test's own, so the desktop's file manager is never asked.
void ozelYolBaslat(OzelYol& yol)
{
    FILE* cikti = popen("dbus-daemon --session --fork --nosyslog --print-address=1 --print-pid=1", "r");
    if (!cikti) return;
    char satir[512];
    // The address is read first and the pid second; a line that does not come leaves its field at
    // the default, which the test takes as a reason to skip.
    if (fgets(satir, sizeof satir, cikti)) yol.adres = std::string(satir, strcspn(satir, "\n"));
    if (fgets(satir, sizeof satir, cikti)) yol.pid = std::strtol(satir, nullptr, 10);
    pclose(cikti);
}

TEST(DosyaGoster, DosyaYoneticisindeSeciliGosterir)
{
    OzelYol yol;
    ozelYolBaslat(yol);
    if (yol.adres.empty() || yol.pid <= 0) GTEST_SKIP() << "dbus-daemon could not be started";
    // Set before dosyaGoster is called, so that a session bus lookup in this process finds the
    // private bus.
    g_setenv("DBUS_SESSION_BUS_ADDRESS", yol.adres.c_str(), TRUE);

    GDBusConnection* yonetici = g_dbus_connection_new_for_address_sync(
        yol.adres.c_str(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    ASSERT_TRUE(yonetici);
    GDBusNodeInfo* dugum = g_dbus_node_info_new_for_xml(kArayuz, nullptr);
    // Static because the handler below is a plain C callback and its lambda cannot capture.
    static std::vector<std::string> gelenler;
    GDBusInterfaceVTable tablo{};
    tablo.method_call = [](GDBusConnection*, const char*, const char*, const char*, const char*,
                           GVariant* argumanlar, GDBusMethodInvocation* cagri, gpointer) {
        g_autofree const char** uriler = nullptr;
        const char* baslangic = nullptr;
        // The strings still belong to the arguments and only the array is freed here, so each URI
        // is copied into the list.
        g_variant_get(argumanlar, "(^a&s&s)", &uriler, &baslangic);
        for (const char** u = uriler; u && *u; ++u) gelenler.emplace_back(*u);
        g_dbus_method_invocation_return_value(cagri, nullptr);
    };
    // The object is registered before the name is requested, so whoever finds the name also finds
    // the object behind it.
    ASSERT_GT(g_dbus_connection_register_object(yonetici, "/org/freedesktop/FileManager1", dugum->interfaces[0],
                                                &tablo, nullptr, nullptr, nullptr),
              0u);
    GVariant* istek = g_dbus_connection_call_sync(
        yonetici, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", "org.freedesktop.FileManager1", 4u), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
        2000, nullptr, nullptr);
    ASSERT_TRUE(istek);
    g_variant_unref(istek);

    platform::dosyaGoster("/tmp/Belgeler TANZO/ürün listesi.csv");
    const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The handler runs from this thread's main context, so the loop has to turn it for the call to
    // be recorded. The iteration does not block, which keeps the deadline checked, and the sleep
    // comes only when nothing was dispatched.
    while (gelenler.empty() && std::chrono::steady_clock::now() < son) {
        if (!g_main_context_iteration(nullptr, FALSE)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // Exactly one URI is expected: the space becomes %20 and each ü its two UTF-8 bytes, %C3%BC,
    // while the slashes stay.
    EXPECT_EQ(gelenler, std::vector<std::string>{"file:///tmp/Belgeler%20TANZO/%C3%BCr%C3%BCn%20listesi.csv"});

    g_dbus_node_info_unref(dugum);
    g_dbus_connection_close_sync(yonetici, nullptr, nullptr);
    g_object_unref(yonetici);
}

}  // namespace
}  // namespace tanzo
