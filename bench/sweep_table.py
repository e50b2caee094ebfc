#!/usr/bin/env python3
"""Tables from the sweep's logs (--sweep_log: shape, kind, step, size, then seconds, ~estimate or
"says ..."), for runs split over several processes. A later log overrides an earlier one for the
same row and size. The sizes are those the logs hold.

  bench/sweep_table.py rows LOG...                  every row with its growth per x4
  bench/sweep_table.py over LOG...                  the rows over x5, and those measured at one size
                                                    only (the next past the budget), worst first
  bench/sweep_table.py growth LOG...                each step and shape: the worst growth of its kinds, and
                                                    the kind it is from
  bench/sweep_table.py summary BEFORE... -- AFTER...  each step and shape: the worst and the median
                                                    growth of its kinds, before and after, and the rows
                                                    still over x5
"""
import collections
import sys

SIZES = []
LIMIT = 5.0          # the growth per x4 a row may have
COUNTED_FROM = 1e-3  # a growth counts where the larger time is above what the clock and caches blur


def load(paths):
    global SIZES
    rows = collections.OrderedDict()
    says = {}
    for path in paths:
        for line in open(path, encoding='utf-8', errors='replace'):
            f = line.rstrip('\n').split('\t')
            if len(f) < 5:
                continue
            key = (f[0], f[1], f[2])
            size, value = int(f[3]), f[4]
            row = rows.setdefault(key, {})
            if value.startswith('says '):
                says[(key, size)] = value[5:]
            elif value.startswith('~'):
                row[size] = ('est', float(value[1:]))
            else:
                row[size] = ('t', float(value))
    SIZES = sorted(set(SIZES) | {s for row in rows.values() for s in row})
    return rows, says


def growths(row):
    points = [(s, row[s]) for s in SIZES if s in row]
    return [(b[1] / max(a[1], 1e-9) * (4.0 * s1 / s2), b[1])
            for (s1, a), (s2, b) in zip(points, points[1:])]


def worst(row):
    return max([g for g, t in growths(row) if t >= COUNTED_FROM], default=0)


def one_size(row):
    """Measured at one size only, the next past the budget: its growth is the estimate's guess."""
    return sum(1 for kind, _ in row.values() if kind == 't') == 1 and any(kind == 'est' for kind, _ in row.values())


def seconds(v):
    kind, s = v
    text = '%.0f us' % (s * 1e6) if s < 1e-3 else '%.3g ms' % (s * 1e3) if s < 1 else '%.3g s' % s
    return '(~%s)' % text if kind == 'est' else text


def print_rows(paths):
    rows, says = load(paths)
    print('| shape | kind | step | ' + ' | '.join('{:,}'.format(s) for s in SIZES) + ' | growth per x4 |')
    print('|---|---|---|' + '---:|' * len(SIZES) + '---|')
    over = 0
    for key, row in rows.items():
        cells = []
        for s in SIZES:
            c = seconds(row[s]) if s in row else '-'
            if (key, s) in says:
                c += ' ' + says[(key, s)]
            cells.append(c)
        w = worst(row)
        over += w > LIMIT
        flag = ' **over x5**' if w > LIMIT else ' *one size only*' if one_size(row) else ''
        g = ' '.join('x%.1f' % r for r, _ in growths(row))
        print('| %s | %s | %s | %s | %s%s |' % (key[0], key[1], key[2], ' | '.join(cells), g, flag))
    print('\n%d of %d rows grow more than x5 per x4 (from 1 ms on); (~t): not run, estimated' % (over, len(rows)))


def print_over(paths):
    rows, says = load(paths)
    listed = [(key, row) for key, row in rows.items() if worst(row) > LIMIT or one_size(row)]
    listed.sort(key=lambda kv: -worst(kv[1]))
    print('| shape | kind | step | ' + ' | '.join('{:,}'.format(s) for s in SIZES) + ' | growth per x4 |')
    print('|---|---|---|' + '---:|' * len(SIZES) + '---|')
    for key, row in listed:
        cells = [seconds(row[s]) if s in row else '-' for s in SIZES]
        g = ' '.join('x%.1f' % r for r, _ in growths(row))
        flag = '' if worst(row) > LIMIT else ' (one size only)'
        print('| %s | %s | %s | %s | %s%s |' % (key[0], key[1], key[2], ' | '.join(cells), g, flag))
    print('\n%d rows over x5, %d measured at one size only, of %d' %
          (sum(1 for _, r in listed if worst(r) > LIMIT), sum(1 for _, r in listed if worst(r) <= LIMIT),
           len(rows)))


def print_growth(paths):
    rows, _ = load(paths)
    steps, shapes = [], []
    for shape, _, step in rows:
        if step not in steps:
            steps.append(step)
        if shape not in shapes:
            shapes.append(shape)
    print('| step | ' + ' | '.join(shapes) + ' |')
    print('|---|' + '---|' * len(shapes))
    for step in steps:
        cells = []
        for shape in shapes:
            of_kinds = [(worst(r), kind, one_size(r)) for (s, kind, st), r in rows.items() if s == shape and st == step]
            if not of_kinds:
                cells.append('')
                continue
            w, kind, one = max(of_kinds)
            text = 'x%.1f %s' % (w, kind) if w > 0 else 'x0'
            if one:
                text += ' (one size)'
            cells.append('**%s**' % text if w > LIMIT else text)
        print('| %s | %s |' % (step, ' | '.join(cells)))


def print_summary(before_paths, after_paths):
    before, _ = load(before_paths)
    after, _ = load(after_paths)
    steps, shapes = [], []
    for shape, _, step in list(before) + list(after):
        if step not in steps:
            steps.append(step)
        if shape not in shapes:
            shapes.append(shape)

    def of_kinds(rows, shape, step, pick):
        ws = sorted(worst(r) for (s, kind, st), r in rows.items() if s == shape and st == step)
        return pick(ws) if ws else None

    for title, pick in (('the worst of its kinds', lambda ws: ws[-1]),
                        ('the median of its kinds', lambda ws: ws[len(ws) // 2])):
        print('Growth per x4 of each step and shape, %s, before → after:\n' % title)
        print('| step | ' + ' | '.join(shapes) + ' |')
        print('|---|' + '---|' * len(shapes))
        for step in steps:
            cells = []
            for shape in shapes:
                b, a = of_kinds(before, shape, step, pick), of_kinds(after, shape, step, pick)
                if b is None and a is None:
                    cells.append('')
                    continue
                text = '%s → %s' % ('-' if b is None else 'x%.1f' % b, '-' if a is None else 'x%.1f' % a)
                cells.append('**%s**' % text if a and a > LIMIT else text)
            print('| %s | %s |' % (step, ' | '.join(cells)))
        print()
    print('Rows over x5 after:')
    for key, row in sorted(after.items(), key=lambda kv: -worst(kv[1])):
        w = worst(row)
        if w > LIMIT:
            points = ' '.join('{:,}: {}'.format(s, seconds(v)) for s, v in sorted(row.items()))
            print('- %s/%s/%s x%.1f (%s)' % (key[0], key[1], key[2], w, points))


if __name__ == '__main__':
    if len(sys.argv) > 2 and sys.argv[1] == 'rows':
        print_rows(sys.argv[2:])
    elif len(sys.argv) > 2 and sys.argv[1] == 'over':
        print_over(sys.argv[2:])
    elif len(sys.argv) > 2 and sys.argv[1] == 'growth':
        print_growth(sys.argv[2:])
    elif len(sys.argv) > 2 and sys.argv[1] == 'summary' and '--' in sys.argv:
        cut = sys.argv.index('--')
        print_summary(sys.argv[2:cut], sys.argv[cut + 1:])
    else:
        sys.exit(__doc__)
