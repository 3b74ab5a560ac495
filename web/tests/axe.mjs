// axe-core's accessibility rules, run on a page of the site as it stands: every rule axe runs by
// default (WCAG 2 A and AA, and its best practices). The page's Content-Security-Policy allows no
// inline script, so axe is evaluated through the browser's debugging protocol instead.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';

const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8');

// The violations on the Playwright `page` now, each as { id, impact, help, targets }, where
// targets are the selectors of the elements at fault: an empty array when axe finds none.
export async function accessibilityViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
    await page.evaluate(axeSource);
  }
  return page.evaluate(async () => {
    const results = await window.axe.run(document, { resultTypes: ['violations'] });
    return results.violations.map(({ id, impact, help, nodes }) =>
      ({ id, impact, help, targets: nodes.map((node) => node.target.join(' ')) }));
  });
}
