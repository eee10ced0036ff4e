#pragma once

#include "game/events/cards/Card.h"
#include "game/services/feeds/ContentFeed.h"
#include "game/services/feeds/NewsItem.h"
#include "game/ui/popups/AlertPopup.h"

/// Downloads the news, and posts a card for an item that the player has not opened yet.
class KJNews final : private ContentFeed {
public:
    KJNews(WebRequests& requests, std::string host) : ContentFeed(requests, std::move(host)) {}

    void CheckForNews();
};

/// Comes back at every start until it is tapped.
class KJNewsCard final : public Card {
public:
    explicit KJNewsCard(NewsItem item) : Card(CardType::Info, "UI/Cards/Card_Info"), item(std::move(item)) {}

    bool CheckEqual(const Card* other) const override;
    bool DoAction() override;

    const NewsItem item;
};

/// An alert that is as high as its text. Without a Cancel button, only Ok closes it.
class KJNewsPopup final : public AlertPopup {
public:
    KJNewsPopup(std::string_view title, std::string_view message, CanCancel canCancel);

    void HandleBlockerTap() override;
};
