#pragma once

namespace engine::web {

/// How elements look before a page's own style sheets have their say.
inline constexpr auto kDefaultStyle = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, center, form, fieldset, address,
header, footer, main, nav, section, article, aside, figure, figcaption, details, summary { display: block }
head, title, meta, link, base, style, script, template, iframe, svg, select, [hidden] { display: none }
html { width: 100%; height: 100%; position: relative }
body { margin: 8px }
p, ul, ol, dl, pre { margin: 1em 0 }
blockquote, figure { margin: 1em 40px }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
h1 { font-size: 2em; margin: 0.67em 0 }
h2 { font-size: 1.5em; margin: 0.83em 0 }
h3 { font-size: 1.17em; margin: 1em 0 }
h4, h5, h6 { margin: 1.33em 0 }
i, em, cite, address { font-style: italic }
u, ins { text-decoration: underline }
s, del, strike { text-decoration: line-through }
small, sub, sup { font-size: 0.83em }
sub { vertical-align: sub }
sup { vertical-align: super }
pre, code, kbd, tt { font-family: monospace }
pre { white-space: pre }
center, th, caption { text-align: center }
a[href] { color: #0645ad; text-decoration: underline }
br { display: block }
hr { margin: 0.5em 0; border-top: 1px solid #999 }
img, button { display: inline-block }
button { padding: 2px 8px; border: 1px solid #999; background-color: #eee }
ul, ol { padding-left: 40px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
li ul, li ol { margin: 0 }
dd { margin-left: 40px }
table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)css";

} // namespace engine::web
