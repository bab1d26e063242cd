/*
 * Turns one list of (type, name) pairs into both the members of a struct and its reflected member
 * list, so the two cannot drift apart.
 */
#pragma once

#include <boost/preprocessor/seq/enum.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/seq/transform.hpp>
#include <boost/preprocessor/tuple/elem.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include "services/analytics/IEvent.h"
#include "template/Prelude.h"

/// Defines an analytics record and its description: `EVENT_RECORD(LevelWin, (int, level), (int, timeSpent));`.
/// The names are what the back ends receive, misspellings included.
#define EVENT_RECORD(Name, ...) EVENT_RECORD_OF(Name, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))

// The leading :: lets the macro work inside any namespace, and the caller supplies the final
// semicolon.
#define EVENT_RECORD_OF(Name, fields)                                                                                  \
    struct Name : ::Services::IEvent {                                                                                 \
        BOOST_PP_SEQ_FOR_EACH(EVENT_RECORD_FIELD, , fields)                                                            \
        DESCRIBE(Name, (::Services::IEvent), BOOST_PP_SEQ_ENUM(BOOST_PP_SEQ_TRANSFORM(EVENT_RECORD_NAME, , fields)))   \
    }
// The braces zero the member: (int, level) becomes int level{}; and starts at 0. A type with a
// bare comma needs an alias, or the pair splits there.
#define EVENT_RECORD_FIELD(r, data, field) BOOST_PP_TUPLE_ELEM(0, field) BOOST_PP_TUPLE_ELEM(1, field){};
#define EVENT_RECORD_NAME(s, data, field) BOOST_PP_TUPLE_ELEM(1, field)
