/*
 * Stands in for the platform's services in memory: the fakes record what they are asked and answer
 * from public fields that a test sets beforehand. FakeServices owns one of each, and All() bundles
 * them for the code under test. Picks, loads and the closing of an ad finish only when the test
 * says so, through the handler that the fake has kept. Fields such as `failure` hold until the
 * test changes them.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/services/Services.h"

namespace vorda {

struct FakeAddressOpener : AddressOpener {
    void Open(std::string_view address) override {
        opened.emplace_back(address);
        // Keeps an earlier failure: if one opening fails and the next works, TakeFailure() still
        // returns true.
        failed = failed || fails;
    }
    // Reads and clears in one step, so several failed openings before a call are reported as one,
    // and the next call returns false.
    bool TakeFailure() override { return std::exchange(failed, false); }

    std::vector<std::string> opened;
    /// Whether no application takes the addresses.
    bool fails = false;
    bool failed = false;
};

struct FakeAdvertising : Advertising {
    // Holds no state of its own: its calls, its loaded flag and its close handler live in the
    // service, which must therefore outlive it and which all its ads share.
    struct Ad : Interstitial {
        explicit Ad(FakeAdvertising& owner) : service(owner) {}

        void Load() override { service.calls.emplace_back("load"); }
        bool IsLoaded() const override { return service.loaded; }
        void Show() override { service.calls.emplace_back("show"); }
        // There is one place for a handler, so a second ad's handler replaces the first's.
        void OnAdClosed(std::function<void()> handler) override { service.closed = handler; }

        FakeAdvertising& service;
    };

    void SetPauseOnBackground(bool pause) override {
        calls.emplace_back(pause ? "pause on" : "pause off");
    }

    void Initialise(std::string_view applicationId) override {
        calls.push_back("initialise " + std::string(applicationId));
    }

    std::unique_ptr<Interstitial> CreateInterstitial(std::string_view adUnitId) override {
        calls.push_back("create " + std::string(adUnitId));
        return std::make_unique<Ad>(*this);
    }

    /// Closes the latest interstitial.
    void Close() { std::exchange(closed, {})(); }

    // The service and its ads write to one list, so a test can check the order of calls across
    // both.
    std::vector<std::string> calls;
    // Load() leaves this alone; the test sets it when an ad is to count as loaded.
    bool loaded = false;
    // Empty until an ad gets a handler, and again once Close() has run. Close() takes the handler
    // out before calling it, so the handler may set a new one; with none set, the call throws
    // std::bad_function_call.
    std::function<void()> closed;
};

struct FakeAlbum : Album {
    struct Saved {
        PixelSize size;
        std::string album;
        std::string fileName;
    };

    Result<std::string> Save(const Image& image, std::string_view album,
                             std::string_view fileName) override {
        // A failed save leaves no entry in `saved`.
        if (failure) {
            return *failure;
        }
        // Keeps the picture's size but not its pixels.
        saved.push_back({image.Size(), std::string(album), std::string(fileName)});
        return std::string(fileName);
    }

    std::optional<Failure> failure;
    std::vector<Saved> saved;
};

struct FakeCamera : Camera {
    Image ReadPixels(PixelSize size) override {
        captures.push_back(size);
        Image image(size);
        std::ranges::fill(image.Pixels(), 0xFFFFFFFF);
        return image;
    }

    std::vector<PixelSize> captures;
};

struct FakeClipboard : Clipboard {
    void Copy(std::string_view plainText) override { text = plainText; }

    std::string text;
};

struct FakeCulture : Culture {
    std::string FormatNumber(double value, int decimals) override {
        char text[32];
        // Writes at most 31 characters and a terminator, cutting a longer number short. For
        // example, 12.5 with two decimals gives "12.50" in the C locale.
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        return text;
    }

    // Both know only ASCII.
    std::string ToUpper(std::string_view text) override {
        std::string capitals;
        for (const char letter : text) {
            // std::toupper is undefined for negative values other than EOF, which a plain char may
            // hold, hence the cast to unsigned first.
            capitals += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        }
        return capitals;
    }

    std::vector<std::string> SplitIntoCharacters(std::string_view text) override {
        std::vector<std::string> characters;
        for (const char letter : text) {
            // One string for each byte: "ab" gives "a" and "b", but a letter of two bytes in UTF-8
            // would be torn apart.
            characters.emplace_back(1, letter);
        }
        return characters;
    }
};

/// A pick stays open until the test answers it, and so does a load.
struct FakeGallery : Gallery {
    void Pick(PickHandler handler, std::string_view title, std::string_view mediaType) override {
        picks.emplace_back(title, mediaType);
        // A second pick replaces the handler of one still open, which is then never called.
        openPick = std::move(handler);
    }

    void Load(const std::string& path, int longestEdge, LoadHandler handler) override {
        loads.emplace_back(path, longestEdge);
        openLoad = std::move(handler);
    }

    /// With no path, cancels.
    void Answer(const std::optional<std::string>& path) { std::exchange(openPick, {})(path); }

    /// Gives the open load a 4 x 3 picture, or `failure` if there is one.
    void FinishLoad() {
        // Needs an open load. In both cases the handler is moved out before it is called, so a
        // load that it starts itself stays open for the next FinishLoad().
        if (failure) {
            std::exchange(openLoad, {})(*failure);
            return;
        }
        // The size is the same whatever longest edge was asked for; `loads` tells what that was.
        Image image({4, 3});
        std::ranges::fill(image.Pixels(), 0xFF336699);
        std::exchange(openLoad, {})(std::move(image));
    }

    PickHandler openPick;
    LoadHandler openLoad;
    std::optional<Failure> failure;
    std::vector<std::pair<std::string, std::string>> picks;
    std::vector<std::pair<std::string, int>> loads;
};

struct FakeLog : Log {
    void Write(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

struct FakeNetwork : Network {
    bool IsReachable() override { return reachable; }

    bool reachable = true;
};

struct FakeNotifications : Notifications {
    void RegisterChannel(const NotificationChannel& channel) override {
        // Registering an id again replaces its channel.
        channels[channel.id] = channel;
    }

    void Schedule(const Notification& notification, const std::string& channelId) override {
        // Stores a copy of the channel as it is now, so a later registration does not alter it. An
        // id that was never registered makes at() throw std::out_of_range.
        scheduled.emplace_back(notification, channels.at(channelId));
    }

    std::map<std::string, NotificationChannel> channels;
    std::vector<std::pair<Notification, NotificationChannel>> scheduled;
};

struct FakePreferenceFile : PreferenceFile {
    PreferenceTexts Load(KeyFilter known) override {
        PreferenceTexts kept = texts;
        // Filters a copy, so entries with unknown keys stay in `texts` until a Save() replaces the
        // whole set.
        std::erase_if(kept, [known](const auto& entry) { return !known(entry.first); });
        return kept;
    }

    bool Save(const PreferenceTexts& newTexts) override {
        // A refused save changes neither the texts nor the count of writes.
        if (writable) {
            texts = newTexts;
            ++writes;
        }
        return writable;
    }

    PreferenceTexts texts;
    bool writable = true;
    int writes = 0;
};

struct FakeQuitter : Quitter {
    void Quit() override { hasQuit = true; }

    bool hasQuit = false;
};

struct FakeRandom : Random {
    // Returns the same number each time, moved into the range: with 10, Between(1, 6) gives 6 and
    // Between(0, 20) gives 10. `lowest` must not exceed `highest`.
    int Between(int lowest, int highest) override { return std::clamp(next, lowest, highest); }

    int next = 10;
};

struct FakeWallClock : WallClock {
    // Time stands still unless the test changes `now`.
    LocalTime Now() override { return now; }

    /// 7 March 2026, 09:05:02.
    LocalTime now = std::chrono::local_days(std::chrono::year(2026) / 3 / 7) +
                    std::chrono::seconds(9 * 3600 + 5 * 60 + 2);
};

struct FakeServices {
    Services All() {
        // Designated initialisers must follow the order in which Services declares its members.
        return {
            .addressOpener = addressOpener,
            .advertising = advertising,
            .album = album,
            .camera = camera,
            .clipboard = clipboard,
            .culture = culture,
            .gallery = gallery,
            .log = log,
            .network = network,
            .notifications = notifications,
            .preferenceFile = preferenceFile,
            .quitter = quitter,
            .random = random,
            .wallClock = wallClock,
        };
    }

    FakeAddressOpener addressOpener;
    FakeAdvertising advertising;
    FakeAlbum album;
    FakeCamera camera;
    FakeClipboard clipboard;
    FakeCulture culture;
    FakeGallery gallery;
    FakeLog log;
    FakeNetwork network;
    FakeNotifications notifications;
    FakePreferenceFile preferenceFile;
    FakeQuitter quitter;
    FakeRandom random;
    FakeWallClock wallClock;
};

}  // namespace vorda
