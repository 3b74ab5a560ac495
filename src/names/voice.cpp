/*
 * Turns a creature's voice box and its special means of communication into the two kinds the name
 * makers choose by. voice_of decides whether a species gets syllabic names and in what rhythm.
 * signal_of decides which words name a voiceless species. Both switch over their listed values,
 * and any value they do not list falls back to none.
 */
#include "names/voice.hpp"

voice_kind voice_of(const creature_data_type& creature) {
    switch (creature.voice_box) {
        case voice_box_type::no_voice_box:
        case voice_box_type::none:
            return voice_kind::none;
        case voice_box_type::emotions_only:
            return voice_kind::emotions_only;
        case voice_box_type::ordinary_subsonic:
            return voice_kind::subsonic;
        case voice_box_type::ordinary_human:
            return voice_kind::human;
        case voice_box_type::ordinary_ultrasonic:
            return voice_kind::ultrasonic;
        case voice_box_type::ordinary_extraordinary:
            return voice_kind::extraordinary;
    }
    // Reached by any voice box the switch does not list; such a creature is treated as having no
    // voice.
    return voice_kind::none;
}

signal_kind signal_of(const creature_data_type& creature) {
    switch (creature.special_comms) {
        case special_comms_type::pheromones:
            return signal_kind::pheromones;
        case special_comms_type::colour_patterns:
            return signal_kind::colour_patterns;
        case special_comms_type::radio:
            return signal_kind::radio;
        case special_comms_type::none:
            break;
    }
    return signal_kind::none;
}
