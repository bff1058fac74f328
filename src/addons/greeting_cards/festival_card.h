#pragma once

#include "contracts/greeting_card.h"

#include <QColor>

#include <array>

namespace velmora::greetings {

/// What tells one sample card from another.
struct Festival {
    const char* stem; ///< The name of its files in the greetings folder.
    const char* title;
    const char* picture;
    QColor top, bottom;
    const char* wish;
    bool available;
};

inline constexpr std::array<Festival, 3> festivals{{
    {"diwali_card",
     "Diwali",
     "diya-lamp",
     {0x3A, 0x1C, 0x71},
     {0xD7, 0x6D, 0x77},
     "May the lamps light up your year!",
     true},
    {"new_year_card",
     "New Year",
     "party-popper",
     {0x1F, 0x6F, 0xD6},
     {0x9F, 0xDC, 0xFF},
     "A year of bright ideas and big smiles!",
     true},
    {"holi_card",
     "Holi",
     "artist-palette",
     {0xB8, 0x54, 0x00},
     {0xFF, 0xC5, 0x33},
     "Colours, joy and sweets for all!",
     false},
}};

/// A sample greeting card: the festival's picture and wish, and the centre that sends it.
class FestivalCard : public Clip, public GreetingCard {
public:
    explicit FestivalCard(int festival);

    void setvars(Node* grbase, const QString& tutionname, const QString& paytmphone,
                 const QString& tutionlocation) override;

private:
    const Festival& festival_;
};

} // namespace velmora::greetings
