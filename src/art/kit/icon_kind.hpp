#pragma once

namespace quendari {

/// The line drawings an `Icon` can paint. Never saved, so the order is free.
enum class IconKind {
    None,
    Diamond,
    Play,
    ChevronLeft,
    ChevronRight,
    Close,
    Check,
    Plus,
    Minus,
    Gear,
    Book,
    Trophy,
    Sound,
    SoundOff,
    Music,
    TextSize,
    Globe,
    Person,
    Bot,
    Clock,
    Rules,
    Dice,
    House,
    Hotel,
    Coin,
    Cash,
    Jail,
    Key,
    Trade,
    Gavel,
    Star,
    Medal,
    Chart,
    Cube,
    Bolt,
    Sparkle,
    Film,
    Vibrate,
    Info,
    Warning,
    Edit,
    MapPin,
    Crown,
    Flag,
    Bank,
    Percent,
    Card,
    Refresh,
    Eye,
    Layers,
    Home,
};

/// The kinds that have a drawing are 1 to this number.
inline constexpr int IconKindCount = static_cast<int>(IconKind::Home);

} // namespace quendari
