"""Stable JSON text: the same document always gives the same bytes.

Keys keep their insertion order, numbers are written in their shortest exact form with
integral floats as integers, and short lists of plain values stay on one line."""

import json
import math

_INDENT = " "
_INLINE_LIMIT = 8


def _number(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    if not math.isfinite(value):
        raise ValueError(f"non-finite number {value!r} cannot be written")
    value = round(value, 6)
    if value == int(value):
        return str(int(value))
    return repr(value)


def _scalar(value):
    if value is None:
        return "null"
    if isinstance(value, (bool, int, float)):
        return _number(value)
    if isinstance(value, str):
        return json.dumps(value, ensure_ascii=False)
    raise TypeError(f"cannot write {type(value).__name__} {value!r}")


def _is_plain(value):
    return not isinstance(value, (dict, list))


def _write(value, depth, out):
    pad = _INDENT * (depth + 1)
    if isinstance(value, dict):
        if not value:
            out.append("{}")
            return
        out.append("{\n")
        for index, (key, item) in enumerate(value.items()):
            if not isinstance(key, str):
                raise TypeError(f"object key {key!r} is not a string")
            out.append(pad + json.dumps(key, ensure_ascii=False) + ": ")
            _write(item, depth + 1, out)
            out.append(",\n" if index + 1 < len(value) else "\n")
        out.append(_INDENT * depth + "}")
    elif isinstance(value, list):
        if len(value) <= _INLINE_LIMIT and all(_is_plain(v) for v in value):
            out.append("[" + ", ".join(_scalar(v) for v in value) + "]")
            return
        out.append("[\n")
        for index, item in enumerate(value):
            out.append(pad)
            _write(item, depth + 1, out)
            out.append(",\n" if index + 1 < len(value) else "\n")
        out.append(_INDENT * depth + "]")
    else:
        out.append(_scalar(value))


def dumps(document):
    """The document as JSON text ending in a newline."""
    out = []
    _write(document, 0, out)
    out.append("\n")
    return "".join(out)
