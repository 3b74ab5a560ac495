#include "names/voice.hpp"

#include "core/communication.hpp"

voice_kind voice_of(const creature_data_type& creature) {
    const std::string_view voice = creature.voice_box;
    if (voice == no_voice_box) return voice_kind::none;
    if (voice == emotions_only_voice_box) return voice_kind::emotions_only;
    if (voice.ends_with(subsonic_range)) return voice_kind::subsonic;
    if (voice.ends_with(ultrasonic_range)) return voice_kind::ultrasonic;
    if (voice.ends_with(extraordinary_range)) return voice_kind::extraordinary;
    return voice_kind::human;
}

signal_kind signal_of(const creature_data_type& creature) {
    if (creature.special_comms == pheromone_signals) return signal_kind::pheromones;
    if (creature.special_comms == colour_signals) return signal_kind::colour_patterns;
    if (creature.special_comms == radio_signals) return signal_kind::radio;
    return signal_kind::none;
}
