#include "report/layout.hpp"

#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "core/enumerations.hpp"
#include "core/text.hpp"
#include "report/column_writer.hpp"

namespace {

void heading(std::ostream& out, std::string_view text) {
    out << text << '\n';
}

// The non-empty entries of (the first positions of) a repeat list, numbered 1, 2, 3 without gaps.
void numbered_list(std::ostream& out, std::string_view label, const auto& list,
                   std::string_view after = "") {
    int spec_num = 0;
    for (const std::string_view entry : list) {
        if (entry.empty()) continue;
        ++spec_num;
        put_col(out, c(label, number_text(spec_num)), c(entry, after));
    }
}

std::string home_environment(const creature_data_type& cr) {
    const std::string_view surrounded = " surrounded by ";
    switch (cr.environment) {
        case environment_type::desert:
        case environment_type::tundra_steppe:
        case environment_type::grassland:
        case environment_type::forest:
            return std::string(display(environments, cr.environment));
        case environment_type::seashore:
            return c(c(display(environments, cr.environment), surrounded),
                     display(environments, cr.secondary_env));
        default:
            break;
    }
    switch (cr.unusual_env) {
        case unusual_env_type::ice_desert:
        case unusual_env_type::aquatic:
        case unusual_env_type::exotic:
            return std::string(display(unusual_environments, cr.unusual_env));
        default:
            return c(c(display(unusual_environments, cr.unusual_env), surrounded),
                     display(environments, cr.secondary_env));
    }
}

std::string_view movement_method(const creature_data_type& cr) {
    if (cr.brachiator) return "Brachiator (monkey-like)";
    if (cr.swimmer) return "Swimmer (like an otter)";
    if (cr.fully_aquatic) return "Fully Aquatic (fish or whale-like)";
    if (cr.amphibious) return "Amphibious (like a seal or frog)";
    if (cr.glider) return "Glider";
    if (cr.winged_flight) return "Winged Flight";
    if (cr.tunneller) return "Tunneller";
    if (cr.bog_dweller) return "Bog Dweller; combined walking and swimming";
    return "Walker";
}

void name_and_environment(std::ostream& out, const creature_data_type& cr) {
    put_col(out, "KESH-CREATURE NAME", cr.name);
    divider(out);
    put_col(out, "CREATURE'S HOME ENVIRONMENT", home_environment(cr));
    divider(out);
}

void diet_and_society(std::ostream& out, const creature_data_type& cr) {
    heading(out, "CREATURE'S DIET");
    put_col(out, "Basic Diet", display(diets, cr.diet));
    put_col(out, "Feeding Method", display(feeding_methods, cr.feeding_method));
    if (cr.feeding_method == feeding_type::mixed) {
        put_col(out, "Secondary Diet", display(diets, cr.secondary_diet));
        put_col(out, "Secondary Feeding Method", display(feeding_methods, cr.sec_feed_meth));
    }
    put_col(out, "Metabolism", display(metabolisms, cr.metabolism));
    divider(out);
    put_col(out, "CREATURE'S SOCIETY", display(societies, cr.society));
    divider(out);
}

void size_food_chain_and_reproduction(std::ostream& out, const creature_data_type& cr) {
    heading(out, "CREATURE'S SIZE AND BULK");
    put_col(out, "Creature Size", display(sizes, cr.size));
    put_col(out, "Creature's Build", display(bulks, cr.bulk));
    put_col(out, "Average Weight (lbs)", number_text(cr.avg_weight));
    divider(out);
    put_col(out, "CREATURE'S POSITION IN THE FOOD CHAIN", display(chain_positions, cr.chain_posn));
    divider(out);
    heading(out, "CREATURE'S REPRODUCTIVE STRATEGY");
    put_col(out, "Number of Offspring and Commitment to Young", display(offsprings, cr.offspring));
    put_col(out, "Lifespan", cr.lifespan);
    put_col(out, "Number of Sexes", cr.genders);
    put_col(out, "Method of Delivery", cr.delivery);
    // the reproductive specials live in positions 1 and 2 only
    numbered_list(out, "Special Feature ", std::span(cr.reprod_spec).first(2));
    divider(out);
}

void body_plan(std::ostream& out, const creature_data_type& cr) {
    heading(out, "CREATURE'S BODY PLAN");
    put_col(out, "Movement Method", movement_method(cr));
    put_col(out, "Creature's Symmetry", display(symmetries, cr.symmetry));
    put_col(out, "Creature's Posture", display(postures, cr.posture));
    put_col(out, "Number of Limbs", number_text(cr.num_limbs));
    put_col(out, "Number of Walking Limbs", number_text(cr.walking_limbs));
    if (cr.walking_limbs > 0) put_col(out, "Type of Walking Limbs", cr.walk_limb_type);
    put_col(out, "Number of Handling Limbs", number_text(cr.handling_limbs));
    if (cr.handling_limbs > 0) put_col(out, "Type of Handling Limbs", cr.hand_limb_type);
    put_col(out, "Number of Extra Limbs",
            cr.num_extra_limbs == many_extra_limbs ? "Many" : number_text(cr.num_extra_limbs));
    if (cr.num_extra_limbs > 0) {
        put_col(out, "Strength of Extra Limbs", cr.ext_limb_st);
        put_col(out, "Dexterity of Extra Limbs", cr.ext_limb_dx);
        put_col(out, "Sensitivity of Extra Limbs", cr.ext_limb_sens);
    }
    divider(out);
}

void natural_weapons(std::ostream& out, const creature_data_type& cr) {
    if (is_empty(cr.natural_weapons) && is_empty(cr.natural_poisons) &&
        cr.extrord_weapons.empty()) {
        put_col(out, "CREATURE'S NATURAL WEAPONS", "None");
    } else {
        heading(out, "CREATURE'S NATURAL WEAPONS");
        numbered_list(out, "Natural Weapon ", cr.natural_weapons);
        numbered_list(out, "Natural Poison ", cr.natural_poisons,
                      c(" with Potency ", number_text(cr.poison_potency)));
        if (!cr.extrord_weapons.empty()) {
            put_col(out, "Extraordinary Natural Weapon", cr.extrord_weapons);
        }
    }
    divider(out);
}

void integument_and_communication(std::ostream& out, const creature_data_type& cr) {
    put_col(out, "CREATURE'S INTEGUMENT TYPE", cr.integument);
    divider(out);
    heading(out, "CREATURE'S MEANS OF COMMUNICATION");
    put_col(out, "Voice Box Type", cr.voice_box);
    if (!cr.special_comms.empty()) put_col(out, "Special Communications", cr.special_comms);
    divider(out);
}

void senses(std::ostream& out, const creature_data_type& cr) {
    heading(out, "CREATURE'S SENSES");
    put_col(out, "Vision", cr.vision);
    put_col(out, "Number of Eyes", number_text(cr.number_of_eyes));
    put_col(out, "Eye Placement", cr.eye_placement);
    numbered_list(out, "Special Vision Ability ", cr.special_vision);
    put_col(out, "Hearing", cr.hearing);
    numbered_list(out, "Special Hearing Ability ", cr.special_hearing);
    put_col(out, "Kinesthetic Sense", cr.kinesthetic);
    if (!cr.special_kines.empty()) put_col(out, "Special Kinesthetic Ability", cr.special_kines);
    put_col(out, "Sense of Taste", cr.taste);
    put_col(out, "Sense of Smell", cr.smell);
    divider(out);
}

void mind_and_personality(std::ostream& out, const creature_data_type& cr) {
    if (!cr.special_ability.empty()) {
        put_col(out, "CREATURE'S SPECIAL MENTAL ABILITIES", cr.special_ability);
        divider(out);
    }
    heading(out, "CREATURE'S PERSONALITY TRAITS");
    put_trait(out, "Chauvinism", cr.chauv_trait, cr.chauvinism);
    put_trait(out, "Concentration", cr.conc_trait, cr.concentration);
    put_trait(out, "Curiosity", cr.curio_trait, cr.curiosity);
    put_trait(out, "Egotism", cr.ego_trait, cr.egotism);
    put_trait(out, "Empathy", cr.emp_trait, cr.empathy);
    put_trait(out, "Gregariousness", cr.gregar_trait, cr.gregariousness);
    put_trait(out, "Imagination", cr.imag_trait, cr.imagination);
    put_trait(out, "Suspicion", cr.susp_trait, cr.suspicion);
    divider(out);
}

void statistics_and_others(std::ostream& out, const creature_data_type& cr) {
    heading(out, "CREATURE'S STATISTICS");
    put_col(out, "St", c(number_text(cr.st), cr.incr_strength ? " with Increased Strength" : ""));
    put_col(out, "Dx", number_text(cr.dx));
    put_col(out, "Iq", c(number_text(cr.iq), cr.presentient ? ", and Presentient" : ""));
    put_col(out, "Ht", number_text(cr.ht));
    divider(out);
    if (cr.num_other > 0) {
        heading(out, "OTHER CHARACTERISTICS");
        for (int i = 1; i <= cr.num_other; ++i) put_col(out, number_text(i), cr.other[i - 1]);
        divider(out);
    }
}

void galactic_standing(std::ostream& out, const creature_data_type& cr) {
    heading(out, "CREATURE'S 'FAMILY TIES' (OPTIONAL)");
    put_col(out, "Galactic Social Standing", cr.social_standing);
    numbered_list(out, "Galactic Special Case ", cr.special_cases);
    put_col(out, "Racial Wealth", cr.wealth.empty() ? "Average" : cr.wealth);
}

}  // namespace

void write_report(std::ostream& out, const creature_data_type& creature) {
    name_and_environment(out, creature);
    diet_and_society(out, creature);
    size_food_chain_and_reproduction(out, creature);
    body_plan(out, creature);
    natural_weapons(out, creature);
    integument_and_communication(out, creature);
    senses(out, creature);
    mind_and_personality(out, creature);
    statistics_and_others(out, creature);
    galactic_standing(out, creature);
}

std::string report_text(const creature_data_type& creature) {
    std::ostringstream report;
    write_report(report, creature);
    return std::move(report).str();
}
