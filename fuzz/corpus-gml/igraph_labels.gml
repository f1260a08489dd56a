Creator "igraph version 0.10.2 Fri Jan  1 18:03:47 2027"
Version 1
graph
[
  directed 1
  node
  [
    id 0
    name "Zoë"
  ]
  node
  [
    id 1
    name "東京"
  ]
  node
  [
    id 2
    name "a &quot;q&quot; &amp; b"
  ]
  node
  [
    id 3
    name "Łódź"
  ]
  node
  [
    id 4
    name "<tag>"
  ]
  node
  [
    id 5
    name "plain"
  ]
  node
  [
    id 6
    name "é"
  ]
  node
  [
    id 7
    name "😀"
  ]
  edge
  [
    source 0
    target 1
  ]
  edge
  [
    source 1
    target 0
  ]
  edge
  [
    source 2
    target 1
  ]
  edge
  [
    source 3
    target 3
  ]
  edge
  [
    source 4
    target 0
  ]
  edge
  [
    source 5
    target 7
  ]
  edge
  [
    source 7
    target 6
  ]
]
