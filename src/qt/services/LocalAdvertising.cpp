/*
 * Moves each interstitial one way, from new through loaded and shown to closed, so it is shown at
 * most once. Show only queues the closing, so the handler runs from the event loop after Show has
 * returned.
 */
#include "qt/services/LocalAdvertising.h"

#include <utility>

#include <QObject>

namespace vorda {
namespace {

class LocalInterstitial : public Interstitial {
public:
    explicit LocalInterstitial(bool canLoad) : canLoad_(canLoad) {}

    void Load() override {
        if (canLoad_ && state_ == State::New) {
            state_ = State::Loaded;
        }
    }

    bool IsLoaded() const override { return state_ == State::Loaded; }

    void Show() override {
        // A second Show finds the state already Shown and so queues no second closing.
        if (IsLoaded()) {
            state_ = State::Shown;
            QMetaObject::invokeMethod(
                &lifetime_, [this] { Close(); }, Qt::QueuedConnection);
        }
    }

    void OnAdClosed(std::function<void()> handler) override { closed_ = std::move(handler); }

private:
    enum class State { New, Loaded, Shown, Closed };

    void Close() {
        state_ = State::Closed;
        // Taken out first, since it may destroy this object.
        if (const auto handler = std::exchange(closed_, {})) {
            handler();
        }
    }

    bool canLoad_;
    State state_ = State::New;
    std::function<void()> closed_;
    /// Takes a queued closing with it when the interstitial is dropped.
    QObject lifetime_;
};

}  // namespace

std::unique_ptr<Interstitial> LocalAdvertising::CreateInterstitial(std::string_view /*adUnitId*/) {
    // The flag is copied here, so an interstitial created before Initialise never loads, even if
    // Load is called afterwards.
    return std::make_unique<LocalInterstitial>(initialised_);
}

}  // namespace vorda
