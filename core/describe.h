// The adaptor from a typed game (see core/game.h) to its GameDescriptor.
#pragma once

#include "core/descriptor.h"
#include "core/numeric.h"

#include <typeinfo>
#include <utility>

namespace corvinta {
namespace detail {

// Derives from one of the opaque bases, so a handle can own a record whose type it does not name.
// The base's virtual destructor destroys the record properly and lets typeid see the real type.
template <class Base, class T>
struct Box final : Base {
    explicit Box(T record) : value(std::move(record)) {}
    T value;
};

// GameParams and GameState point to const. Stripping that makes the box derive from the plain base
// and leaves constness to the handle.
template <class Handle, class T>
using BoxFor = Box<std::remove_const_t<typename Handle::element_type>, T>;

}  // namespace detail

/// Hides a game's record behind one of the four handles.
template <class Handle, class T>
Handle box(T record) {
    // The unique pointer converts to either kind of handle: GameUi and GameDrawState take it over,
    // while GameParams and GameState turn it into shared ownership.
    return std::make_unique<detail::BoxFor<Handle, T>>(std::move(record));
}

/// The record behind a handle, which must have come from the same game.
template <class T, class Handle>
auto& unbox(const Handle& handle) {
    using Box = detail::BoxFor<Handle, T>;
    auto* record = handle.get();
    // The static_cast below checks nothing itself, so a null handle or a box of another record
    // type has to be stopped here.
    CORVINTA_ASSERT(record && typeid(*record) == typeid(Box));
    // Constness follows what the handle points to, not the handle: parameters and positions come
    // out read-only, but a Ui or DrawState is writable even through a const handle.
    if constexpr (std::is_const_v<typename Handle::element_type>)
        return static_cast<const Box&>(*record).value;
    else
        return static_cast<Box&>(*record).value;
}

namespace detail {

/// Optional operations are detected by name alone, so one with a wrong signature fails to compile
/// and is not passed over in silence.
template <class G>
struct Adaptor {
    using Params = typename G::Params;
    using State = typename G::State;
    using Ui = typename G::Ui;
    using DrawState = typename G::DrawState;

    static const Params& params(const GameParams& p) { return unbox<Params>(p); }
    static const State& state(const GameState& s) { return unbox<State>(s); }
    static Ui& ui(const GameUi& u) { return unbox<Ui>(u); }
    static DrawState& drawstate(const GameDrawState& ds) { return unbox<DrawState>(ds); }

    // The lambdas here and in the other describe functions capture nothing, so each converts to
    // the plain function pointer that GameDescriptor holds. They unbox the handles, call the
    // game's typed operation and box any new record it returns.
    static constexpr void describe_params(GameDescriptor& d) {
        d.default_params = [] { return box<GameParams>(Params{}); };
        // The preset list is built anew on each call. An index outside it gives nullopt, as does
        // any index for a game without presets.
        d.game_fetch_preset = []([[maybe_unused]] int index) -> std::optional<Preset<GameParams>> {
            if constexpr (requires { &G::presets; }) {
                const std::vector<Preset<Params>> presets = G::presets();
                if (index >= 0 && index < isize(presets))
                    return Preset<GameParams>{presets[index].name, box<GameParams>(presets[index].params)};
            }
            return std::nullopt;
        };
        d.decode_params = [](const GameParams& base, std::string_view text) {
            // Decoding changes a copy, because the record behind `base` is immutable and may be
            // shared by other handles.
            Params decoded = params(base);
            G::decode_params(decoded, text);
            return box<GameParams>(decoded);
        };
        d.encode_params = [](const GameParams& p, bool full) { return G::encode_params(params(p), full); };
        d.validate_params = [](const GameParams& p, bool full) {
            return G::validate_params(params(p), full);
        };
        d.game_configure = [](const GameParams& p) { return G::game_configure(params(p)); };
        d.custom_params = [](const Config& config) { return box<GameParams>(G::custom_params(config)); };
    }

    static constexpr void describe_rules(GameDescriptor& d) {
        d.new_game_desc = [](const GameParams& p, RandomState& rs, [[maybe_unused]] bool interactive) {
            // Here the whole call is tested and not just the name: the operation itself is
            // required, and only its third parameter is optional.
            if constexpr (requires { G::new_game_desc(params(p), rs, interactive); })
                return G::new_game_desc(params(p), rs, interactive);
            else
                return G::new_game_desc(params(p), rs);
        };
        d.validate_desc = [](const GameParams& p, std::string_view desc) {
            // Validation is a full parse whose state is thrown away, so a description is accepted
            // exactly when parse_desc reports no error.
            return G::parse_desc(params(p), desc).error();
        };
        d.new_game = []([[maybe_unused]] Midend* me, const GameParams& p, std::string_view desc) {
            // Without its own new_game, a game gets its first position by parsing the description
            // again. That result is dereferenced directly, so the description must have passed
            // validate_desc. Naming State explicitly makes the box the type that unbox later
            // checks for.
            if constexpr (requires { &G::new_game; })
                return box<GameState, State>(G::new_game(me, params(p), desc));
            else
                return box<GameState, State>(std::move(*G::parse_desc(params(p), desc)));
        };
        d.execute_move = [](const GameState& s, std::string_view move) {
            std::optional<State> next = G::execute_move(state(s), move);
            // A refused move turns from an empty optional into a null handle. An accepted one gets
            // a box of its own, and the old position stays valid.
            return next ? box<GameState>(std::move(*next)) : nullptr;
        };
        d.solve_game = [](const GameState& first, const GameState& current, const Aux& aux) {
            return G::solve_game(state(first), state(current), aux);
        };
        d.game_outcome = [](const GameState& s) { return G::game_outcome(state(s)); };
        d.game_text_format = [](const GameState& s) { return G::game_text_format(state(s)); };
        d.game_timing_state = [](const GameState& s, GameUi& u) {
            return G::game_timing_state(state(s), ui(u));
        };
    }

    static constexpr void describe_input(GameDescriptor& d) {
        d.new_ui = []([[maybe_unused]] const GameState& s) {
            if constexpr (requires { &G::new_ui; })
                return box<GameUi, Ui>(G::new_ui(state(s)));
            else
                return box<GameUi>(Ui{});
        };
        // A lambda's return type must equal the pointer's exactly. Spelling it out lets a game
        // return anything that converts to it, such as a plain string.
        d.encode_ui = [](const GameUi& u) -> std::optional<std::string> { return G::encode_ui(ui(u)); };
        d.decode_ui = [](GameUi& u, std::string_view text) { G::decode_ui(ui(u), text); };
        d.game_changed_state = [](GameUi& u, const GameState& oldstate, const GameState& newstate) {
            G::game_changed_state(ui(u), state(oldstate), state(newstate));
        };
        d.interpret_move = [](const GameState& s, GameUi& u, const GameDrawState& ds, Point at, int button) {
            // unbox would give a writable DrawState here, so as_const holds the game to reading it
            // while it interprets input.
            return G::interpret_move(state(s), ui(u), std::as_const(drawstate(ds)), at, button);
        };
    }

    static constexpr void describe_drawing(GameDescriptor& d) {
        d.game_compute_size = [](const GameParams& p, int tilesize) {
            return G::game_compute_size(params(p), tilesize);
        };
        // No record needs unboxing, so the game's function is stored directly and must have the
        // pointer's exact signature.
        d.game_colours = G::game_colours;
        d.game_new_drawstate = []([[maybe_unused]] Drawing& dr, [[maybe_unused]] const GameState& s) {
            if constexpr (requires { &G::game_new_drawstate; })
                return box<GameDrawState, DrawState>(G::game_new_drawstate(dr, state(s)));
            else
                return box<GameDrawState>(DrawState{});
        };
        d.game_set_size = [](Drawing& dr, GameDrawState& ds, const GameParams& p, int tilesize) {
            G::game_set_size(dr, drawstate(ds), params(p), tilesize);
        };
        d.game_redraw = [](Drawing& dr, GameDrawState& ds, const GameState& s, const GameUi& u,
                           const Animation<GameState>& a) {
            // Repacks the animation around the game's own State. A null oldstate stays null, as it
            // means that no step is being animated; otherwise the pointer leads into the caller's
            // box and is good only while that handle lives.
            const Animation<State> animation{a.oldstate ? &state(*a.oldstate) : nullptr, a.dir, a.anim_time,
                                             a.flash_time};
            G::game_redraw(dr, drawstate(ds), state(s), std::as_const(ui(u)), animation);
        };
        d.game_anim_length = [](const GameState& oldstate, const GameState& newstate, int dir, GameUi& u) {
            return G::game_anim_length(state(oldstate), state(newstate), dir, ui(u));
        };
        d.game_flash_length = [](const GameState& oldstate, const GameState& newstate, int dir, GameUi& u) {
            return G::game_flash_length(state(oldstate), state(newstate), dir, ui(u));
        };
        d.game_print_size = [](const GameParams& p) { return G::game_print_size(params(p)); };
        d.game_print = [](Drawing& dr, const GameState& s, int tilesize) {
            G::game_print(dr, state(s), tilesize);
        };
    }
};

}  // namespace detail

// Makes the descriptor for G. Its GameInfo part is copied from G::info and the function pointers
// start out null; the four calls then fill them all. A pointer added to GameDescriptor needs an
// assignment in one of those functions, or it stays null.
template <class G>
constexpr GameDescriptor describe() {
    // The defaults are templates, so only an operation that the game wrote has an address.
    static_assert(!G::info.can_solve || requires { &G::solve_game; });
    // A flag set without its operation stops the build. The reverse is not checked: an operation
    // whose flag is off still compiles.
    static_assert(!G::info.can_format_as_text || requires { &G::game_text_format; });
    static_assert(!G::info.can_print || requires { &G::game_print; });

    GameDescriptor descriptor{G::info};
    detail::Adaptor<G>::describe_params(descriptor);
    detail::Adaptor<G>::describe_rules(descriptor);
    detail::Adaptor<G>::describe_input(descriptor);
    detail::Adaptor<G>::describe_drawing(descriptor);
    return descriptor;
}

}  // namespace corvinta
